#include "layout/infer_layout.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace morvane::layout {
namespace {

// Edges this close are one: dialog units rounded to pixels differ by one.
constexpr int kTolerance = 1;

struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What the inference works on: the input's items with their rectangles
// clipped to the container, as Windows clips them.
struct Piece {
    int id = -1;
    Rect rect;  // where the inference places it: its row's, when centred
    Rect own;   // Windows' rectangle, clipped
    ItemKind kind = ItemKind::Other;
    bool visible = true;
    bool grows = false;
    bool keepsWidth = false;
    bool keepsHeight = false;
    bool centred = false;
    int fieldHeight = 0;    // a one-line field: the height Qt's style gives it; 0 for others
    bool wideText = false;  // its text has characters of a wide script
    int textWidth = 0;      // its longest line at the dialog font's average width
};

// Room a widget takes around its text: a button's frame, a box's indicator
// and the space after it, as Qt's style draws them.
int TextPadding(ItemKind kind)
{
    switch (kind) {
    case ItemKind::PushButton:
        return 6;
    case ItemKind::CheckBox:
    case ItemKind::RadioButton:
        return 26;
    case ItemKind::Label:
        return 2;
    default:
        return -1;
    }
}

// The text's width in half average characters: a mnemonic's '&' takes
// none, a narrow one ('.', 'i') one, a wide (CJK) one four unless `wide` is
// false, any other two (digits too: fonts draw them all as wide as '0').
int TextHalfColumns(const std::string& text, bool wide = true)
{
    int halves = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) {
            continue;  // inside a UTF-8 sequence
        }
        if (c == '&' && i + 1 < text.size() && text[i + 1] != '&') {
            continue;
        }
        halves += wide && c >= 0xE1                                                                      ? 4
                  : std::string_view(".,:;'!|ilI ").find(static_cast<char>(c)) != std::string_view::npos ? 1
                                                                                                         : 2;
    }
    return halves;
}

// The width of the text's longest line in half average characters.
int WidestLineHalfColumns(const std::string& text, bool wide = true)
{
    int widest = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, TextHalfColumns(text.substr(start, end - start), wide));
        start = end + 1;
    }
    return widest;
}

// The text's width and script; whether a push button's text, its longest
// line 1.4 times as long (a translation a third longer, in a font a little
// wider), still fits Windows' width, so that the button may keep it though
// Qt's style would make it wider; and whether a single line fits the
// widget's height.
void JudgeText(const LayoutItem& item, const LayoutInput& input, Piece& piece)
{
    const int columns = WidestLineHalfColumns(item.text);
    piece.textWidth = columns * input.charWidth / 2;
    piece.wideText = HasWideCharacters(item.text);
    const int padding = TextPadding(item.kind);
    if (padding < 0 || input.charWidth <= 0) {
        return;
    }
    piece.keepsWidth =
        item.kind == ItemKind::PushButton && columns * input.charWidth * 7 / 10 + padding <= item.rect.width;
    // Fonts for wide scripts are taller than the dialog font's line.
    const bool oneLine = item.text.find('\n') == std::string::npos;
    piece.keepsHeight = item.kind != ItemKind::Label && item.kind != ItemKind::PushButton && oneLine &&
                        !piece.wideText && input.lineHeight > 0 && item.rect.height >= input.lineHeight;
}

// Widgets a label may stand centred beside: one-line fields and buttons.
bool TakesALabelsRow(ItemKind kind)
{
    return kind == ItemKind::Edit || kind == ItemKind::SpinBox || kind == ItemKind::ComboBox ||
           kind == ItemKind::PushButton || kind == ItemKind::Other;
}

int DistanceAcross(const Rect& a, const Rect& b)
{
    return std::max({0, b.x - a.Right(), a.x - b.Right()});
}

// A one-line label centred beside a taller widget, within the tolerance of
// dialog-unit rounding (an 8-unit label beside a 14-unit edit), takes that
// widget's row rather than rows of its own; the nearest such widget wins.
void CentreLabels(std::vector<Piece>& pieces, int lineHeight)
{
    for (Piece& label : pieces) {
        const Rect& a = label.own;
        if (!label.visible || label.kind != ItemKind::Label || (lineHeight > 0 && a.height >= 2 * lineHeight)) {
            continue;
        }
        const Piece* beside = nullptr;
        for (const Piece& other : pieces) {
            const Rect& b = other.own;
            const int above = a.y - b.y;
            const int below = b.Bottom() - a.Bottom();
            const bool overlaps = a.x < b.Right() && b.x < a.Right();
            if (&other == &label || !other.visible || !TakesALabelsRow(other.kind) || overlaps ||
                b.height <= a.height || above < 0 || below < 0 || std::abs(above - below) > 2 * kTolerance) {
                continue;
            }
            if (beside == nullptr || DistanceAcross(a, b) < DistanceAcross(a, beside->own)) {
                beside = &other;
            }
        }
        if (beside != nullptr) {
            label.rect.y = beside->own.y;
            label.rect.height = beside->own.height;
            label.centred = true;
        }
    }
}

// Edge positions merged where they lie within the tolerance of the first of
// a run; each run is one boundary of the grid, at its first position.
std::vector<int> Boundaries(std::vector<int> edges)
{
    std::sort(edges.begin(), edges.end());
    std::vector<int> bounds;
    int runStart = 0;
    for (int edge : edges) {
        if (bounds.empty() || edge - runStart > kTolerance) {
            bounds.push_back(edge);
            runStart = edge;
        }
    }
    return bounds;
}

// The boundary an edge belongs to: the last one at or before it, within the
// tolerance.
int BoundaryIndex(const std::vector<int>& bounds, int edge)
{
    const auto after = std::upper_bound(bounds.begin(), bounds.end(), edge + kTolerance);
    return after == bounds.begin() ? 0 : static_cast<int>(after - bounds.begin()) - 1;
}

// The cells [first, first + span) an item covers between its two edges.
void Span(const std::vector<int>& bounds, int from, int to, int& first, int& span)
{
    const int cells = std::max(1, static_cast<int>(bounds.size()) - 1);
    first = std::min(BoundaryIndex(bounds, from), cells - 1);
    const int last = BoundaryIndex(bounds, to);
    span = std::clamp(last - first, 1, cells - first);
}

std::vector<int> Sizes(const std::vector<int>& bounds)
{
    std::vector<int> sizes;
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        sizes.push_back(bounds[i] - bounds[i - 1]);
    }
    if (sizes.empty()) {
        sizes.push_back(0);
    }
    return sizes;
}

// Columns (rows) no visible widget lies in are gaps: a spacer holds each.
void FillGaps(LayoutNode& grid, bool horizontal, const std::vector<bool>& covered)
{
    std::vector<int>& sizes = horizontal ? grid.columnMinimum : grid.rowMinimum;
    for (std::size_t i = 0; i < covered.size(); ++i) {
        if (!covered[i] && sizes[i] > 0) {
            LayoutNode spacer = SpacerNode(horizontal, sizes[i], SpacerRole::Gap);
            (horizontal ? spacer.column : spacer.row) = static_cast<int>(i);
            grid.children.push_back(spacer);
            sizes[i] = 0;
        }
    }
}

// What is left of a gap once it has given back what it can of `overlap`,
// which it lessens by as much.
int AfterGivingBack(int gap, int& overlap)
{
    const int given = std::min(gap, overlap);
    overlap -= given;
    return gap - given;
}

// Where Windows puts the first row higher than the container's own inset
// allows (a group box's title takes more room in Qt's style), the gap rows
// below it give that back, so that the rows after them keep their places.
void GiveBackOverlap(LayoutNode& grid, int firstRow, int regionTop)
{
    int overlap = std::max(0, regionTop - firstRow);
    for (std::size_t row = 0; row < grid.rowMinimum.size() && overlap > 0; ++row) {
        for (LayoutNode& spacer : grid.children) {
            if (spacer.kind == NodeKind::Spacer && !spacer.horizontal && spacer.row == static_cast<int>(row)) {
                spacer.size = AfterGivingBack(spacer.size, overlap);
            }
        }
    }
}

// The room after the last column (row) as a filler, so that what room the
// grid gains goes there and not to widgets that do not grow.
void FillEnd(LayoutNode& grid, bool horizontal, SpacerRole role = SpacerRole::Filler)
{
    int& margin = horizontal ? grid.margins.right : grid.margins.bottom;
    if (margin <= 0) {
        return;
    }
    std::vector<int>& sizes = horizontal ? grid.columnMinimum : grid.rowMinimum;
    LayoutNode spacer = SpacerNode(horizontal, margin, role);
    (horizontal ? spacer.column : spacer.row) = static_cast<int>(sizes.size());
    sizes.push_back(0);
    (horizontal ? grid.columnStretch : grid.rowStretch).push_back(0);
    grid.children.push_back(spacer);
    margin = 0;
}

// A child with the room after it (up to the next widget, or the end of its
// layout) in a grid of its own, whose size hint is Windows' extent of both
// until the child needs more than both; the child keeps Windows' extent,
// `own`, as its least. A child that needs more than Windows gives it then
// grows into that room and moves nothing else, where Qt would take what it
// needs from every shrinkable item of the layout alike.
LayoutNode WithRoomAfter(LayoutNode child, int own, int extent, bool horizontal)
{
    LayoutNode cell;
    cell.kind = NodeKind::Grid;
    cell.roomAfter = true;
    cell.horizontal = horizontal;
    cell.row = child.row;
    cell.column = child.column;
    cell.rowSpan = child.rowSpan;
    cell.columnSpan = child.columnSpan;
    cell.stretch = child.stretch;
    child.row = child.column = 0;
    child.rowSpan = child.columnSpan = 1;
    child.stretch = 0;
    LayoutNode room = SpacerNode(horizontal, extent, SpacerRole::Gap);
    (horizontal ? room.row : room.column) = 1;
    (horizontal ? room.columnSpan : room.rowSpan) = 2;
    cell.columnMinimum = {horizontal ? own : 0, 0};
    cell.rowMinimum = {horizontal ? 0 : own, 0};
    // What the pair gains beyond the child's hint goes to the room; across,
    // the child takes it all.
    cell.columnStretch = horizontal ? std::vector<int>{0, 1} : std::vector<int>{1, 0};
    cell.rowStretch = horizontal ? std::vector<int>{1, 0} : std::vector<int>{0, 1};
    cell.children.push_back(std::move(child));
    cell.children.push_back(std::move(room));
    return cell;
}

// Widgets Qt sizes by what their text or contents need, which may be more
// than Windows gives them; fields, lists and pictures keep Windows' size.
bool MayNeedMore(ItemKind kind)
{
    return kind == ItemKind::PushButton || kind == ItemKind::CheckBox || kind == ItemKind::RadioButton ||
           kind == ItemKind::Label || kind == ItemKind::GroupBox || kind == ItemKind::TabControl;
}

// The piece a widget node stands for; null for any other node.
const Piece* PieceOf(const std::vector<Piece>& pieces, const LayoutNode& node)
{
    if (node.kind != NodeKind::Widget) {
        return nullptr;
    }
    const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.id == node.item; });
    return found != pieces.end() ? &*found : nullptr;
}

// Windows' size of each column (row) of a grid, gap columns' held by their spacers.
std::vector<int> WindowsSizes(const LayoutNode& grid, bool horizontal)
{
    std::vector<int> sizes = horizontal ? grid.columnMinimum : grid.rowMinimum;
    for (const LayoutNode& child : grid.children) {
        const int at = horizontal ? child.column : child.row;
        if (child.kind == NodeKind::Spacer && child.horizontal == horizontal && at >= 0 &&
            at < static_cast<int>(sizes.size())) {
            sizes[static_cast<std::size_t>(at)] = std::max(sizes[static_cast<std::size_t>(at)], child.size);
        }
    }
    return sizes;
}

// Each widget of the grid that shows and does not take a resized dialog's
// room, with the columns after it (then the rows below it) that no other
// shown widget lies in.
void GiveRoomAfterWidgets(LayoutNode& grid, const std::vector<Piece>& pieces, bool horizontal)
{
    auto first = [horizontal](const LayoutNode& n) { return horizontal ? n.column : n.row; };
    auto span = [horizontal](const LayoutNode& n) { return horizontal ? n.columnSpan : n.rowSpan; };
    auto acrossFirst = [horizontal](const LayoutNode& n) { return horizontal ? n.row : n.column; };
    auto acrossSpan = [horizontal](const LayoutNode& n) { return horizontal ? n.rowSpan : n.columnSpan; };
    const std::vector<int> sizes = WindowsSizes(grid, horizontal);
    const std::vector<int>& stretch = horizontal ? grid.columnStretch : grid.rowStretch;
    const int cells = static_cast<int>(sizes.size());
    const int across = static_cast<int>((horizontal ? grid.rowMinimum : grid.columnMinimum).size());
    // The widget each child is, through the cells with room after them an
    // earlier pass made, and its piece; null for spacers.
    std::vector<const LayoutNode*> widgetOf(grid.children.size(), nullptr);
    std::vector<const Piece*> pieceOf(grid.children.size(), nullptr);
    for (std::size_t i = 0; i < grid.children.size(); ++i) {
        const LayoutNode* inner = &grid.children[i];
        while (inner->roomAfter) {
            inner = &inner->children[0];
        }
        widgetOf[i] = inner;
        pieceOf[i] = PieceOf(pieces, *inner);
    }
    auto shown = [&pieceOf](std::size_t i) { return pieceOf[i] != nullptr && pieceOf[i]->visible; };
    // Which cells a shown child lies in, along by across.
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(cells),
                                         std::vector<bool>(static_cast<std::size_t>(across), false));
    auto take = [&](const LayoutNode& n, int from, int to) {
        for (int a = std::max(0, from); a < std::min(cells, to); ++a) {
            for (int b = std::max(0, acrossFirst(n)); b < std::min(across, acrossFirst(n) + acrossSpan(n)); ++b) {
                taken[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
            }
        }
    };
    for (std::size_t i = 0; i < grid.children.size(); ++i) {
        if (shown(i)) {
            take(grid.children[i], first(grid.children[i]), first(grid.children[i]) + span(grid.children[i]));
        }
    }
    for (std::size_t i = 0; i < grid.children.size(); ++i) {
        LayoutNode& cell = grid.children[i];
        const LayoutNode& widget = *widgetOf[i];
        const int at = first(cell);
        if (!shown(i) || (horizontal ? widget.keepsWidth : widget.keepsHeight) || !MayNeedMore(pieceOf[i]->kind) ||
            pieceOf[i]->grows || (at < static_cast<int>(stretch.size()) && stretch[static_cast<std::size_t>(at)] > 0)) {
            continue;
        }
        int end = at + span(cell);
        for (; end < cells; ++end) {
            const std::vector<bool>& line = taken[static_cast<std::size_t>(end)];
            const int b0 = std::max(0, acrossFirst(cell)), b1 = std::min(across, acrossFirst(cell) + acrossSpan(cell));
            if (std::any_of(line.begin() + b0, line.begin() + std::max(b0, b1), [](bool t) { return t; })) {
                break;
            }
        }
        if (end == at + span(cell)) {
            continue;
        }
        int own = 0, extent = 0;
        for (int c = at; c < end; ++c) {
            extent += sizes[static_cast<std::size_t>(c)];
            own += c < at + span(cell) ? sizes[static_cast<std::size_t>(c)] : 0;
        }
        take(cell, at + span(cell), end);
        cell = WithRoomAfter(std::move(cell), own, extent, horizontal);
        (horizontal ? cell.columnSpan : cell.rowSpan) = end - at;
    }
}

// The cells of a widget that takes a resized dialog's room stretch. A group
// box with a row laid over its top (Windows puts the row closer to its title
// than Qt's box starts its contents) stretches only the rows below the row
// and the columns after it, so that the room it gains neither moves nor
// stretches the row.
void StretchGrowing(LayoutNode& grid, const std::vector<Piece>& pieces)
{
    for (const LayoutNode& cell : grid.children) {
        const Piece* piece = PieceOf(pieces, cell);
        if (piece == nullptr || !piece->visible || !piece->grows) {
            continue;
        }
        const int rowsEnd = cell.row + cell.rowSpan, columnsEnd = cell.column + cell.columnSpan;
        int rowsFrom = cell.row, columnsFrom = cell.column;
        for (const LayoutNode& other : grid.children) {
            const Piece* over = &other != &cell && piece->kind == ItemKind::GroupBox ? PieceOf(pieces, other) : nullptr;
            if (over != nullptr && over->visible && other.row >= cell.row && other.row + other.rowSpan < rowsEnd &&
                other.column >= cell.column && other.column + other.columnSpan <= columnsEnd) {
                rowsFrom = std::max(rowsFrom, other.row + other.rowSpan);
                columnsFrom = std::max(columnsFrom, other.column + other.columnSpan);
            }
        }
        columnsFrom = columnsFrom < columnsEnd ? columnsFrom : cell.column;
        std::fill(grid.rowStretch.begin() + rowsFrom, grid.rowStretch.begin() + rowsEnd, 1);
        std::fill(grid.columnStretch.begin() + columnsFrom, grid.columnStretch.begin() + columnsEnd, 1);
    }
}

LayoutNode GridOf(const std::vector<Piece>& pieces, const Region& region, bool fillEnds, bool roomAfter)
{
    std::vector<int> xs, ys;
    for (const Piece& p : pieces) {
        if (p.visible) {
            xs.insert(xs.end(), {p.rect.x, p.rect.Right()});
            ys.insert(ys.end(), {p.rect.y, p.rect.Bottom()});
        }
    }
    if (xs.empty()) {
        xs = {region.x0, region.x1};
        ys = {region.y0, region.y1};
    }
    const std::vector<int> columns = Boundaries(xs);
    const std::vector<int> rows = Boundaries(ys);

    LayoutNode grid;
    grid.kind = NodeKind::Grid;
    grid.margins = {std::max(0, columns.front() - region.x0), std::max(0, rows.front() - region.y0),
                    std::max(0, region.x1 - columns.back()), std::max(0, region.y1 - rows.back())};
    grid.columnMinimum = Sizes(columns);
    grid.rowMinimum = Sizes(rows);
    grid.columnStretch.assign(grid.columnMinimum.size(), 0);
    grid.rowStretch.assign(grid.rowMinimum.size(), 0);
    std::vector<bool> coveredColumns(grid.columnMinimum.size()), coveredRows(grid.rowMinimum.size());
    for (const Piece& p : pieces) {
        LayoutNode cell;
        cell.kind = NodeKind::Widget;
        cell.item = p.id;
        cell.width = p.own.width;
        cell.height = p.own.height;
        cell.keepsWidth = p.keepsWidth;
        cell.keepsHeight = p.keepsHeight;
        cell.centred = p.centred;
        Span(columns, p.rect.x, p.rect.Right(), cell.column, cell.columnSpan);
        Span(rows, p.rect.y, p.rect.Bottom(), cell.row, cell.rowSpan);
        if (p.visible) {
            std::fill_n(coveredColumns.begin() + cell.column, cell.columnSpan, true);
            std::fill_n(coveredRows.begin() + cell.row, cell.rowSpan, true);
        }
        grid.children.push_back(cell);
    }
    StretchGrowing(grid, pieces);
    if (std::find(coveredColumns.begin(), coveredColumns.end(), true) != coveredColumns.end()) {
        FillGaps(grid, true, coveredColumns);
        FillGaps(grid, false, coveredRows);
        GiveBackOverlap(grid, rows.front(), region.y0);
    }
    if (fillEnds) {
        FillEnd(grid, true);
        FillEnd(grid, false);
        if (roomAfter) {
            GiveRoomAfterWidgets(grid, pieces, true);
            GiveRoomAfterWidgets(grid, pieces, false);
        }
    }
    std::stable_sort(grid.children.begin(), grid.children.end(), [](const LayoutNode& a, const LayoutNode& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return grid;
}

bool AnyGrows(const std::vector<Piece>& pieces)
{
    return std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.visible && p.grows; });
}

// Pieces between two lines that no visible piece crosses.
struct Band {
    int start = 0, end = 0;
    std::vector<Piece> pieces;
};

// The container cut into bands along lines no visible widget crosses:
// stacked from top to bottom (`down`) or side by side. Hidden widgets go
// with the band where they start, or the nearest one before it.
std::vector<Band> Bands(const std::vector<Piece>& pieces, bool down)
{
    auto start = [down](const Rect& r) { return down ? r.y : r.x; };
    auto end = [down](const Rect& r) { return down ? r.Bottom() : r.Right(); };
    std::vector<const Piece*> shown;
    for (const Piece& p : pieces) {
        if (p.visible) {
            shown.push_back(&p);
        }
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const Piece* a, const Piece* b) { return start(a->rect) < start(b->rect); });
    std::vector<Band> bands;
    for (const Piece* p : shown) {
        if (bands.empty() || start(p->rect) >= bands.back().end) {
            bands.push_back({start(p->rect), end(p->rect), {}});
        }
        bands.back().end = std::max(bands.back().end, end(p->rect));
        bands.back().pieces.push_back(*p);
    }
    for (const Piece& p : pieces) {
        if (!p.visible && !bands.empty()) {
            auto holder = std::find_if(bands.rbegin(), bands.rend(),
                                       [&](const Band& band) { return band.start <= start(p.rect); });
            (holder == bands.rend() ? bands.front() : *holder).pieces.push_back(p);
        }
    }
    return bands;
}

// Each band of a box that does not take a resized dialog's room, with the
// gap after it; the room a resized box gains still goes past its last band.
void GiveRoomAfterBands(LayoutNode& box, const std::vector<Band>& bands, bool down)
{
    std::vector<LayoutNode> children;
    bool filler = false;
    std::size_t band = 0;
    for (std::size_t i = 0; i < box.children.size(); ++i) {
        LayoutNode& child = box.children[i];
        if (child.kind == NodeKind::Spacer) {
            children.push_back(std::move(child));
            continue;
        }
        const Band& own = bands[band++];
        const int extent = own.end - own.start;
        const bool roomAfter = i + 1 < box.children.size() && box.children[i + 1].kind == NodeKind::Spacer;
        const bool mayNeedMore = std::any_of(own.pieces.begin(), own.pieces.end(), [down](const Piece& p) {
            return p.visible && MayNeedMore(p.kind) && !(down ? p.keepsHeight : p.keepsWidth);
        });
        if (!roomAfter || child.stretch > 0 || !mayNeedMore) {
            children.push_back(std::move(child));
            continue;
        }
        const LayoutNode& room = box.children[i + 1];
        filler = filler || room.role == SpacerRole::Filler;
        children.push_back(WithRoomAfter(std::move(child), extent, extent + room.size, !down));
        ++i;
    }
    if (filler) {
        children.push_back(SpacerNode(!down, 0, SpacerRole::Filler));
    }
    box.children = std::move(children);
}

// The height Qt's style gives a one-line field at the dialog font, at most:
// the line with an edit's frame and margins; a closed combo box and a spin
// box, with their buttons, two pixels more. 0 for other widgets or an
// unknown font.
int QtFieldHeight(ItemKind kind, int lineHeight)
{
    if (lineHeight <= 0) {
        return 0;
    }
    constexpr int kFieldFrame = 8;
    return kind == ItemKind::Edit                                    ? lineHeight + kFieldFrame
           : kind == ItemKind::ComboBox || kind == ItemKind::SpinBox ? lineHeight + kFieldFrame + 2
                                                                     : 0;
}

// Label / field rows as a form: every widget shown, each row a one-line
// label centred beside one field, at least two rows, the labels lined up on
// the left (or the right), the fields starting at one x. Qt's form sizes
// each row by its field's hint and puts it one spacing below the row before;
// the rows qualify only where that lands every field and label where Windows
// puts them, within the tolerance.
// Each label is held in a box that centres it at Windows' height, as uic
// gives a form's label no alignment of its own, and keeps it at least
// Windows' width with a spacer, which unlike a least size of the label's own
// still lets its text take more.
std::optional<LayoutNode> FormOf(const std::vector<Piece>& pieces, const Region& region)
{
    const int labelPadding = TextPadding(ItemKind::Label);
    std::vector<const Piece*> labels, fields;
    for (const Piece& p : pieces) {
        if (!p.visible) {
            return std::nullopt;
        }
        // Fonts for wide scripts are taller than the dialog font's line, and
        // so are the fields beside their labels.
        if (p.kind == ItemKind::Label && p.centred && !p.wideText) {
            labels.push_back(&p);
        } else if (p.fieldHeight > 0) {
            fields.push_back(&p);
        } else {
            return std::nullopt;
        }
    }
    if (labels.size() < 2 || labels.size() != fields.size()) {
        return std::nullopt;
    }
    auto byTop = [](const Piece* a, const Piece* b) { return a->own.y < b->own.y; };
    std::sort(labels.begin(), labels.end(), byTop);
    std::sort(fields.begin(), fields.end(), byTop);
    const Rect& first = labels.front()->own;
    bool left = true, right = true;
    int labelsLeft = first.x, labelsRight = first.Right();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect& label = labels[i]->own;
        const Rect& field = fields[i]->own;
        // A centred label takes its field's row as its own. An edit lower
        // than Qt's style makes it would not keep Windows' height; a combo or
        // spin box, which Qt cannot make that low, may be higher.
        if (labels[i]->rect.y != field.y || labels[i]->rect.height != field.height || label.Right() > field.x ||
            (fields[i]->kind == ItemKind::Edit && field.height < fields[i]->fieldHeight - kTolerance) ||
            std::abs(field.x - fields.front()->own.x) > kTolerance) {
            return std::nullopt;
        }
        left = left && std::abs(label.x - first.x) <= kTolerance;
        right = right && std::abs(label.Right() - first.Right()) <= kTolerance;
        labelsLeft = std::min(labelsLeft, label.x);
        labelsRight = std::max(labelsRight, label.Right());
    }
    const int fieldsLeft = fields.front()->own.x;
    const int top = fields.front()->own.y;
    // Rows Windows puts nearer the edge than the container's inset allows (a
    // group box's title takes more room in Qt's style) would move down.
    if ((!left && !right) || labelsLeft < region.x0 || top < region.y0) {
        return std::nullopt;
    }
    // A label whose text needs more than the label column would widen it and
    // move every field, where a grid gives it the room after it: each text
    // must fit with a quarter to spare, as average widths are not the font's.
    for (const Piece* label : labels) {
        if (label->textWidth * 5 / 4 + labelPadding > labelsRight - labelsLeft) {
            return std::nullopt;
        }
    }
    // Rows as Qt places them: each as high as its field's hint, the field at
    // its top, the label's box as high as the row or 7/4 of the label. The
    // field keeps Windows' height where that is at least what Qt's style
    // needs; one a little lower may grow by the difference, which moves the
    // rows below it, so the rows must match both ways.
    const int verticalSpacing = fields[1]->own.y - top - fields.front()->own.height;
    if (verticalSpacing < 0) {
        return std::nullopt;
    }
    int y = top, growth = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Rect& label = labels[i]->own;
        const Rect& field = fields[i]->own;
        const int box = std::min(field.height, label.height * 7 / 4);
        const int labelY = y + (box - label.height) / 2;
        if (std::abs(y - field.y) > kTolerance || std::abs(y + growth - field.y) > kTolerance || label.height > box ||
            std::abs(labelY - label.y) > kTolerance || std::abs(labelY + growth - label.y) > kTolerance) {
            return std::nullopt;
        }
        y += field.height + verticalSpacing;
        growth += std::max(0, fields[i]->fieldHeight - field.height);
    }
    LayoutNode form;
    form.kind = NodeKind::Form;
    // The room right of the fields and below the last row is the form's to
    // give up: it keeps to the top left.
    form.margins = {std::max(0, labelsLeft - region.x0), std::max(0, top - region.y0), 0, 0};
    form.horizontalSpacing = fieldsLeft - labelsRight;
    form.verticalSpacing = verticalSpacing;
    form.labelsRight = !left;
    auto widget = [](const Piece& p, int row, int column) {
        LayoutNode cell;
        cell.kind = NodeKind::Widget;
        cell.item = p.id;
        cell.width = p.own.width;
        cell.height = p.own.height;
        cell.row = row;
        cell.column = column;
        return cell;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int row = static_cast<int>(i);
        LayoutNode label = widget(*labels[i], 0, 0);
        label.centred = true;
        LayoutNode box;
        box.kind = NodeKind::VBox;
        box.row = row;
        box.children.push_back(std::move(label));
        box.children.push_back(SpacerNode(true, labels[i]->own.width, SpacerRole::Fixed));
        form.children.push_back(std::move(box));
        LayoutNode field = widget(*fields[i], row, 1);
        field.formField = true;
        form.children.push_back(std::move(field));
    }
    return form;
}

// Runs of bands, each a label / field row, that make a form together become
// one band, laid out as that form.
std::vector<Band> JoinFormRows(std::vector<Band> bands, const Region& region)
{
    std::vector<Band> joined;
    for (std::size_t i = 0; i < bands.size();) {
        Band run = bands[i];
        Band form;
        std::size_t end = i + 1;
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            run.end = bands[j].end;
            run.pieces.insert(run.pieces.end(), bands[j].pieces.begin(), bands[j].pieces.end());
            if (!FormOf(run.pieces, region).has_value()) {
                break;
            }
            form = run;
            end = j + 1;
        }
        joined.push_back(end > i + 1 ? std::move(form) : std::move(bands[i]));
        i = end;
    }
    return joined;
}

// Widgets that share no row or column with the rest are laid out apart,
// each group with the gaps around its own widgets: a box of bands where
// lines cross the container clear of widgets, a grid where none do.
LayoutNode Lay(const std::vector<Piece>& pieces, const Region& region, bool roomAfter)
{
    // A dialog that says how its widgets move keeps grids and boxes, which
    // share out the room it gains as it says.
    if (std::optional<LayoutNode> form = roomAfter ? FormOf(pieces, region) : std::nullopt) {
        return *std::move(form);
    }
    for (bool down : {true, false}) {
        const std::vector<Band> bands =
            down && roomAfter ? JoinFormRows(Bands(pieces, down), region) : Bands(pieces, down);
        if (bands.size() < 2) {
            continue;
        }
        LayoutNode box;
        box.kind = down ? NodeKind::VBox : NodeKind::HBox;
        const int regionStart = down ? region.y0 : region.x0;
        (down ? box.margins.top : box.margins.left) = std::max(0, bands.front().start - regionStart);
        // Where Windows puts the first band nearer the edge than the
        // container's own inset allows (a group box's title takes more room
        // in Qt's style), the gaps after it give that back, so that the bands
        // below keep their places.
        int overlap = std::max(0, regionStart - bands.front().start);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (i > 0 && bands[i].start > bands[i - 1].end) {
                const int gap = AfterGivingBack(bands[i].start - bands[i - 1].end, overlap);
                if (gap > 0) {
                    box.children.push_back(SpacerNode(!down, gap, SpacerRole::Gap));
                }
            }
            Region part = region;
            (down ? part.y0 : part.x0) = bands[i].start;
            (down ? part.y1 : part.x1) = bands[i].end;
            box.children.push_back(Lay(bands[i].pieces, part, roomAfter));
            box.children.back().stretch = AnyGrows(bands[i].pieces) ? 1 : 0;
        }
        // The room after the last band gives way before the container has
        // to grow for a widget that needs more than Windows gives it.
        const int end = (down ? region.y1 : region.x1) - bands.back().end;
        if (end > 0) {
            box.children.push_back(SpacerNode(!down, end, SpacerRole::Filler));
        }
        if (roomAfter) {
            GiveRoomAfterBands(box, bands, down);
        }
        return box;
    }
    return GridOf(pieces, region, true, roomAfter);
}

// A button strip's grid, with the room before and after its buttons as
// spacers instead of margins, so that a right-aligned row stays right and a
// centred one centred: the side with the larger gap (both when about equal)
// takes what room is left over. Buttons wider under another style grow
// away from the start of the strip, into the gaps after them.
LayoutNode StripOf(const std::vector<Piece>& buttons, const Region& region, bool row, bool roomAfter)
{
    LayoutNode grid = GridOf(buttons, region, false, false);
    int& before = row ? grid.margins.left : grid.margins.top;
    int& after = row ? grid.margins.right : grid.margins.bottom;
    const bool centred = std::abs(before - after) <= 2 * kTolerance;
    const bool expandBefore = centred || before > after;
    const bool expandAfter = centred || after > before;
    std::vector<int>& sizes = row ? grid.columnMinimum : grid.rowMinimum;
    std::vector<int>& stretch = row ? grid.columnStretch : grid.rowStretch;
    if (before > 0) {
        for (LayoutNode& cell : grid.children) {
            (row ? cell.column : cell.row) += 1;
        }
        sizes.insert(sizes.begin(), 0);
        stretch.insert(stretch.begin(), 0);
        LayoutNode spacer = SpacerNode(row, before, expandBefore ? SpacerRole::Align : SpacerRole::Fixed);
        grid.children.insert(grid.children.begin(), spacer);
        before = 0;
    }
    if (after > 0) {
        LayoutNode spacer = SpacerNode(row, after, expandAfter ? SpacerRole::Filler : SpacerRole::Gap);
        (row ? spacer.column : spacer.row) = static_cast<int>(sizes.size());
        sizes.push_back(0);
        stretch.push_back(0);
        grid.children.push_back(spacer);
        after = 0;
    }
    if (roomAfter) {
        GiveRoomAfterWidgets(grid, buttons, row);
        // Buttons taller under another font grow into the margin below a
        // row (beside a column) rather than into what is above it.
        FillEnd(grid, !row, SpacerRole::Gap);
        GiveRoomAfterWidgets(grid, buttons, !row);
    }
    return grid;
}

// The push buttons that make a row along the bottom (or a column along the
// right) of the region: those level with the lowest (rightmost) one, with no
// other visible widget reaching into their band and none overlapping
// another. Empty when there is no such strip or nothing besides it.
std::vector<int> StripButtons(const std::vector<Piece>& pieces, bool row)
{
    auto start = [row](const Rect& r) { return row ? r.y : r.x; };
    auto end = [row](const Rect& r) { return row ? r.Bottom() : r.Right(); };
    int last = -1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.visible && p.kind == ItemKind::PushButton &&
            (last < 0 || end(p.rect) > end(pieces[static_cast<std::size_t>(last)].rect))) {
            last = static_cast<int>(i);
        }
    }
    if (last < 0) {
        return {};
    }
    const Rect& lowest = pieces[static_cast<std::size_t>(last)].rect;
    std::vector<int> strip;
    int bandStart = start(lowest);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.visible && p.kind == ItemKind::PushButton && start(p.rect) < end(lowest) && start(lowest) < end(p.rect)) {
            strip.push_back(static_cast<int>(i));
            bandStart = std::min(bandStart, start(p.rect));
        }
    }
    bool body = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const bool inStrip = std::find(strip.begin(), strip.end(), static_cast<int>(i)) != strip.end();
        if (p.visible && !inStrip) {
            if (end(p.rect) > bandStart) {
                return {};
            }
            body = true;
        }
    }
    std::vector<Rect> along;
    for (int i : strip) {
        along.push_back(pieces[static_cast<std::size_t>(i)].rect);
    }
    std::sort(along.begin(), along.end(), [row](const Rect& a, const Rect& b) { return row ? a.x < b.x : a.y < b.y; });
    for (std::size_t i = 1; i < along.size(); ++i) {
        if ((row ? along[i].x < along[i - 1].Right() : along[i].y < along[i - 1].Bottom())) {
            return {};
        }
    }
    return body ? strip : std::vector<int>();
}

}  // namespace

bool TakesGainedRoom(ItemKind kind)
{
    return kind == ItemKind::MultiLineEdit || kind == ItemKind::List || kind == ItemKind::Tree ||
           kind == ItemKind::TabControl;
}

bool HasWideCharacters(const std::string& text)
{
    return TextHalfColumns(text) != TextHalfColumns(text, false);
}

ContainerLayout InferLayout(const LayoutInput& input)
{
    ContainerLayout result;
    // A visible widget past the right or bottom edge is one the application
    // moves or uncovers at run time: the layout makes room for it. One above
    // or left of the container has no place in it. One without a width or a
    // height shows nothing where it is.
    int width = input.width, height = input.height;
    for (const LayoutItem& item : input.items) {
        const Rect& r = item.rect;
        if (!item.visible || r.width <= 0 || r.height <= 0) {
            continue;
        }
        if (r.Right() <= 0 || r.Bottom() <= 0) {
            result.offendingItem = item.id;
            result.whyNot = "a visible control lies above or left of it";
            return result;
        }
        if (r.x >= input.width || r.y >= input.height) {
            if (result.outsideItem < 0) {
                result.outsideItem = item.id;
            }
            width = std::max(width, r.x >= input.width ? r.Right() : width);
            height = std::max(height, r.y >= input.height ? r.Bottom() : height);
        }
    }
    std::vector<Piece> pieces;
    for (const LayoutItem& item : input.items) {
        const Rect& r = item.rect;
        const int x0 = std::clamp(r.x, 0, width), y0 = std::clamp(r.y, 0, height);
        const int x1 = std::clamp(r.Right(), x0, width), y1 = std::clamp(r.Bottom(), y0, height);
        // A widget of no size takes no room, as a hidden one.
        const bool shown = item.visible && (x1 > x0 || y1 > y0);
        const Rect clipped{x0, y0, x1 - x0, y1 - y0};
        pieces.push_back({item.id, clipped, clipped, item.kind, shown, item.grows || TakesGainedRoom(item.kind)});
        JudgeText(item, input, pieces.back());
        pieces.back().fieldHeight = QtFieldHeight(item.kind, input.lineHeight);
    }
    CentreLabels(pieces, input.lineHeight);
    const Region region{input.inset.left, input.inset.top, width - input.inset.right, height - input.inset.bottom};

    const std::vector<int> row = StripButtons(pieces, true);
    const std::vector<int> column = StripButtons(pieces, false);
    const bool asRow = !row.empty() && row.size() >= column.size();
    const std::vector<int>& strip = asRow ? row : column;
    result.laidOut = true;
    // A dialog that says how its widgets move keeps its cells as they are,
    // for the room it gains to be shared out as it says.
    const bool roomAfter = !input.resizing;
    if (strip.empty()) {
        result.root = Lay(pieces, region, roomAfter);
        return result;
    }
    std::vector<Piece> buttons, body;
    int bandStart = asRow ? region.y1 : region.x1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (std::find(strip.begin(), strip.end(), static_cast<int>(i)) != strip.end()) {
            buttons.push_back(pieces[i]);
            bandStart = std::min(bandStart, asRow ? pieces[i].rect.y : pieces[i].rect.x);
        } else {
            body.push_back(pieces[i]);
        }
    }
    Region bodyRegion = region, stripRegion = region;
    (asRow ? bodyRegion.y1 : bodyRegion.x1) = bandStart;
    (asRow ? stripRegion.y0 : stripRegion.x0) = bandStart;
    LayoutNode top;
    top.kind = asRow ? NodeKind::VBox : NodeKind::HBox;
    top.children.push_back(Lay(body, bodyRegion, roomAfter));
    top.children.back().stretch = 1;
    top.children.push_back(StripOf(buttons, stripRegion, asRow, roomAfter));
    result.root = std::move(top);
    return result;
}

}  // namespace morvane::layout
