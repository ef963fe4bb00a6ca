#include "layout/resizing_stretch.h"

#include <algorithm>
#include <map>
#include <optional>

namespace morvane::layout {
namespace {

// How far the near and far edges of something move along one axis, in
// percent of the room the dialog gains.
struct Span {
    int nearEdge = 0;
    int farEdge = 0;
};

// The visible widgets' spans along one axis, by item id.
using WidgetSpans = std::map<int, Span>;

// From the nearest edge of a node's visible widgets to the furthest; none
// when it shows no widget.
std::optional<Span> SpanOf(const LayoutNode& node, const WidgetSpans& widgets)
{
    if (node.kind == NodeKind::Widget) {
        const auto found = widgets.find(node.item);
        return found == widgets.end() ? std::nullopt : std::optional<Span>(found->second);
    }
    std::optional<Span> span;
    for (const LayoutNode& child : node.children) {
        const std::optional<Span> inner = SpanOf(child, widgets);
        if (inner) {
            span = span ? Span{std::min(span->nearEdge, inner->nearEdge), std::max(span->farEdge, inner->farEdge)}
                        : *inner;
        }
    }
    return span;
}

Span SpanAlong(const Resizing& r, bool across)
{
    const int move = std::clamp(across ? r.moveX : r.moveY, 0, 100);
    return {move, std::min(100, move + std::clamp(across ? r.sizeX : r.sizeY, 0, 100))};
}

// A spacer given room must be able to grow: a fixed one keeps its size.
void LetGrow(LayoutNode& spacer)
{
    if (spacer.role == SpacerRole::Fixed) {
        spacer.role = SpacerRole::Align;
    }
}

void Place(LayoutNode& node, int low, int high, bool across, const WidgetSpans& widgets);

// Each boundary between cells moves as the widgets on it say; where they
// disagree, as the furthest (a label above a growing field grows with it),
// and never back past an earlier one. A boundary no widget lies on moves as
// the one before it, the grid's far edge as the container.
void PlaceGrid(LayoutNode& grid, int low, int high, bool across, const WidgetSpans& widgets)
{
    std::vector<int>& sizes = across ? grid.columnMinimum : grid.rowMinimum;
    std::vector<int>& stretch = across ? grid.columnStretch : grid.rowStretch;
    const std::size_t cells = sizes.size();
    std::vector<int> said(cells + 1, -1);
    for (const LayoutNode& child : grid.children) {
        const auto found = child.kind == NodeKind::Widget ? widgets.find(child.item) : widgets.end();
        if (found == widgets.end()) {
            continue;
        }
        const std::size_t first =
            std::min(cells, static_cast<std::size_t>(std::max(0, across ? child.column : child.row)));
        const std::size_t last =
            std::min(cells, first + static_cast<std::size_t>(across ? child.columnSpan : child.rowSpan));
        said[first] = std::max(said[first], found->second.nearEdge);
        said[last] = std::max(said[last], found->second.farEdge);
    }
    std::vector<int> moves(cells + 1);
    for (std::size_t b = 0; b <= cells; ++b) {
        const int before = b == 0 ? low : moves[b - 1];
        const int unsaid = b == cells ? high : before;
        moves[b] = std::clamp(said[b] < 0 ? unsaid : std::max(said[b], before), low, high);
    }
    stretch.assign(cells, 0);
    for (std::size_t c = 0; c < cells; ++c) {
        stretch[c] = moves[c + 1] - moves[c];
    }
    for (LayoutNode& child : grid.children) {
        const auto cell = static_cast<std::size_t>(std::max(0, across ? child.column : child.row));
        if (child.kind == NodeKind::Spacer && child.horizontal == across && cell < cells && stretch[cell] > 0) {
            LetGrow(child);
        }
    }
    // Room before the first widget or after the last: the margin becomes a
    // spacer that takes it.
    if (moves.front() > low) {
        for (LayoutNode& child : grid.children) {
            (across ? child.column : child.row) += 1;
        }
        int& margin = across ? grid.margins.left : grid.margins.top;
        grid.children.insert(grid.children.begin(), SpacerNode(across, margin, SpacerRole::Align));
        sizes.insert(sizes.begin(), 0);
        stretch.insert(stretch.begin(), moves.front() - low);
        margin = 0;
    }
    if (moves.back() < high) {
        int& margin = across ? grid.margins.right : grid.margins.bottom;
        LayoutNode spacer = SpacerNode(across, margin, SpacerRole::Filler);
        (across ? spacer.column : spacer.row) = static_cast<int>(sizes.size());
        grid.children.push_back(spacer);
        sizes.push_back(0);
        stretch.push_back(high - moves.back());
        margin = 0;
    }
}

// Along the box, each item stretches by its own span and the spacer before
// it by the room between; across it, every item spans the box's whole range.
void PlaceBox(LayoutNode& box, int low, int high, bool across, const WidgetSpans& widgets)
{
    if ((box.kind == NodeKind::HBox) != across) {
        for (LayoutNode& child : box.children) {
            Place(child, low, high, across, widgets);
        }
        return;
    }
    std::vector<LayoutNode> items;
    int reached = low;
    std::size_t spacer = 0;  // the one since the last item, when there is one
    bool spacerSince = false;
    // Room goes to that spacer, else to a new one, which at either end of
    // the box takes the margin's place.
    auto giveRoom = [&](int room, int* margin, SpacerRole role) {
        if (!spacerSince) {
            items.push_back(SpacerNode(across, margin != nullptr ? *margin : 0, role));
            spacer = items.size() - 1;
            spacerSince = true;
            if (margin != nullptr) {
                *margin = 0;
            }
        }
        items[spacer].stretch = room;
        LetGrow(items[spacer]);
    };
    for (LayoutNode& child : box.children) {
        if (child.kind == NodeKind::Spacer) {
            child.stretch = 0;
            items.push_back(std::move(child));
            spacer = items.size() - 1;
            spacerSince = true;
            continue;
        }
        const std::optional<Span> span = SpanOf(child, widgets);
        const int nearEdge = std::clamp(span ? span->nearEdge : reached, reached, high);
        const int farEdge = std::clamp(span ? span->farEdge : nearEdge, nearEdge, high);
        if (nearEdge > reached) {
            giveRoom(nearEdge - reached, items.empty() ? (across ? &box.margins.left : &box.margins.top) : nullptr,
                     SpacerRole::Align);
        }
        child.stretch = farEdge - nearEdge;
        Place(child, nearEdge, farEdge, across, widgets);
        items.push_back(std::move(child));
        spacerSince = false;
        reached = farEdge;
    }
    if (reached < high) {
        giveRoom(high - reached, across ? &box.margins.right : &box.margins.bottom, SpacerRole::Filler);
    }
    box.children = std::move(items);
}

void Place(LayoutNode& node, int low, int high, bool across, const WidgetSpans& widgets)
{
    if (node.kind == NodeKind::Grid) {
        PlaceGrid(node, low, high, across, widgets);
    } else if (node.kind == NodeKind::HBox || node.kind == NodeKind::VBox) {
        PlaceBox(node, low, high, across, widgets);
    }
}

}  // namespace

void ApplyResizing(const LayoutInput& input, LayoutNode& root)
{
    if (!input.resizing) {
        return;
    }
    for (const bool across : {true, false}) {
        WidgetSpans widgets;
        for (const LayoutItem& item : input.items) {
            if (item.visible && (item.rect.width > 0 || item.rect.height > 0)) {
                widgets[item.id] = SpanAlong(item.resizing, across);
            }
        }
        const Span own = SpanAlong(*input.resizing, across);
        Place(root, own.nearEdge, own.farEdge, across, widgets);
    }
}

}  // namespace morvane::layout
