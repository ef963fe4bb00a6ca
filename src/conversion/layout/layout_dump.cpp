/*
 * Walks a layout tree depth first, appending to one string that the whole recursion shares, with a
 * parent's line before its children's. A line is built in a fixed order: the kind with its
 * details, the place its parent gives it, margins, then a grid's sizes. Flags, margins and
 * stretches are written only when set, so unremarkable nodes stay short.
 */
#include "layout/layout_dump.h"

namespace morvane::layout {
namespace {

// Indexed by the value of SpacerRole, so the order must match that enum, and a new role needs a
// name here or the lookup runs past the end.
constexpr const char* kRoleNames[] = {" gap", " fixed", " align", " filler"};

void Dump(std::string& out, const LayoutNode& node, int depth, bool inGrid)
{
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    switch (node.kind) {
    case NodeKind::Widget:
        out += "widget " + std::to_string(node.item);
        if (node.keepsWidth || node.keepsHeight) {
            out += std::string(" keeps") + (node.keepsWidth ? " width" : "") + (node.keepsHeight ? " height" : "");
        }
        if (node.centred) {
            out += " centred";
        }
        if (node.formField) {
            out += " field";
        }
        break;
    case NodeKind::Spacer:
        out += std::string("spacer ") + (node.horizontal ? "h " : "v ") + std::to_string(node.size) +
               kRoleNames[static_cast<int>(node.role)];
        break;
    case NodeKind::Grid:
        if (node.roomAfter && node.children.size() == 2) {
            // Windows' extent of the child, and of the room after it.
            const int own = node.horizontal ? node.columnMinimum[0] : node.rowMinimum[0];
            // The spacer's size covers the child and the room together, so a first column of 75
            // and a spacer of 100 give "room h 75+25".
            out += std::string("room ") + (node.horizontal ? "h " : "v ") + std::to_string(own) + "+" +
                   std::to_string(node.children[1].size - own);
        } else {
            out += "grid";
        }
        break;
    case NodeKind::HBox:
        out += "hbox";
        break;
    case NodeKind::VBox:
        out += "vbox";
        break;
    case NodeKind::Form:
        out += "form spacing " + JoinedNumbers({node.horizontalSpacing, node.verticalSpacing}) +
               (node.labelsRight ? " labels right" : "");
        break;
    }
    // The parent decides which placement counts: a cell in a grid or form, a stretch elsewhere.
    if (inGrid) {
        out += " @" + std::to_string(node.row) + "," + std::to_string(node.column);
        if (node.rowSpan != 1 || node.columnSpan != 1) {
            out += " span " + std::to_string(node.rowSpan) + "x" + std::to_string(node.columnSpan);
        }
    } else if (node.stretch != 0) {
        out += " stretch " + std::to_string(node.stretch);
    }
    const bool isLayout = node.kind != NodeKind::Widget && node.kind != NodeKind::Spacer;
    if (isLayout) {
        const Margins& m = node.margins;
        if (m.left != 0 || m.top != 0 || m.right != 0 || m.bottom != 0) {
            out += " margins " + JoinedNumbers({m.left, m.top, m.right, m.bottom});
        }
    }
    // The header already tells the spacer's share, so only the first child follows, and the grid's
    // own sizes are skipped.
    if (node.roomAfter) {
        out += "\n";
        Dump(out, node.children[0], depth + 1, false);
        return;
    }
    if (node.kind == NodeKind::Grid) {
        out += " columns " + JoinedNumbers(node.columnMinimum) + " rows " + JoinedNumbers(node.rowMinimum);
        if (!AllZero(node.columnStretch)) {
            out += " column-stretch " + JoinedNumbers(node.columnStretch);
        }
        if (!AllZero(node.rowStretch)) {
            out += " row-stretch " + JoinedNumbers(node.rowStretch);
        }
    }
    out += "\n";
    for (const LayoutNode& child : node.children) {
        // Form children carry a row and column too, so they print cells as a grid's do.
        Dump(out, child, depth + 1, node.kind == NodeKind::Grid || node.kind == NodeKind::Form);
    }
}

}  // namespace

std::string DumpLayout(const LayoutNode& root)
{
    std::string out;
    Dump(out, root, 0, false);
    return out;
}

}  // namespace morvane::layout
