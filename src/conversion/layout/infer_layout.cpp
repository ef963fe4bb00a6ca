#include "layout/infer_layout.h"

#include <algorithm>
#include <cstdlib>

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
    Rect rect;
    ItemKind kind = ItemKind::Other;
    bool visible = true;
};

// Widgets that take the room a resized dialog gains.
bool Grows(ItemKind kind)
{
    return kind == ItemKind::MultiLineEdit || kind == ItemKind::List || kind == ItemKind::Tree ||
           kind == ItemKind::TabControl;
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

LayoutNode GridOf(const std::vector<Piece>& pieces, const Region& region)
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
    for (const Piece& p : pieces) {
        LayoutNode cell;
        cell.kind = NodeKind::Widget;
        cell.item = p.id;
        Span(columns, p.rect.x, p.rect.Right(), cell.column, cell.columnSpan);
        Span(rows, p.rect.y, p.rect.Bottom(), cell.row, cell.rowSpan);
        if (p.visible && Grows(p.kind)) {
            std::fill_n(grid.columnStretch.begin() + cell.column, cell.columnSpan, 1);
            std::fill_n(grid.rowStretch.begin() + cell.row, cell.rowSpan, 1);
        }
        grid.children.push_back(cell);
    }
    std::stable_sort(grid.children.begin(), grid.children.end(), [](const LayoutNode& a, const LayoutNode& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return grid;
}

LayoutNode Spacer(bool horizontal, int size, bool expanding)
{
    LayoutNode spacer;
    spacer.kind = NodeKind::Spacer;
    spacer.horizontal = horizontal;
    spacer.size = size;
    spacer.expanding = expanding;
    return spacer;
}

// A button strip's grid, with the room before and after its buttons as
// spacers instead of margins, so that a right-aligned row stays right and a
// centred one centred: the side with the larger gap (both when about equal)
// takes what room is left over.
LayoutNode StripOf(const std::vector<Piece>& buttons, const Region& region, bool row)
{
    LayoutNode grid = GridOf(buttons, region);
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
        sizes.insert(sizes.begin(), expandBefore ? 0 : before);
        stretch.insert(stretch.begin(), 0);
        LayoutNode spacer = Spacer(row, before, expandBefore);
        grid.children.insert(grid.children.begin(), spacer);
        before = 0;
    }
    if (after > 0) {
        LayoutNode spacer = Spacer(row, after, expandAfter);
        (row ? spacer.column : spacer.row) = static_cast<int>(sizes.size());
        sizes.push_back(expandAfter ? 0 : after);
        stretch.push_back(0);
        grid.children.push_back(spacer);
        after = 0;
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

ContainerLayout InferLayout(const LayoutInput& input)
{
    ContainerLayout result;
    // A visible widget past the right or bottom edge is one the application
    // moves or uncovers at run time: the layout makes room for it. One above
    // or left of the container has no place in it.
    int width = input.width, height = input.height;
    for (const LayoutItem& item : input.items) {
        const Rect& r = item.rect;
        if (!item.visible || r.width < 0 || r.height < 0 || (r.width == 0 && r.height == 0)) {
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
        pieces.push_back({item.id, {x0, y0, x1 - x0, y1 - y0}, item.kind, item.visible});
    }
    const Region region{input.inset.left, input.inset.top, width - input.inset.right, height - input.inset.bottom};

    const std::vector<int> row = StripButtons(pieces, true);
    const std::vector<int> column = StripButtons(pieces, false);
    const bool asRow = !row.empty() && row.size() >= column.size();
    const std::vector<int>& strip = asRow ? row : column;
    result.laidOut = true;
    if (strip.empty()) {
        result.root = GridOf(pieces, region);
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
    top.children.push_back(GridOf(body, bodyRegion));
    top.children.back().stretch = 1;
    top.children.push_back(StripOf(buttons, stripRegion, asRow));
    result.root = std::move(top);
    return result;
}

}  // namespace morvane::layout
