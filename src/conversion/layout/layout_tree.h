// What layout inference takes and gives: the rectangles, kinds and texts of
// the widgets of one container (a dialog, a group box, a tab page) in, a
// tree of Qt-style layouts out. Pure geometry in pixels; no XML, no Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvane::layout {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// What the inference needs to know of a widget: whether it is a button of a
// button row or column, and whether it takes the room a resized dialog gains.
enum class ItemKind {
    PushButton,
    CheckBox,
    RadioButton,
    Label,
    Edit,
    SpinBox,
    MultiLineEdit,
    ComboBox,
    List,
    Tree,
    GroupBox,
    TabControl,
    Picture,
    Line,
    Other,
};

// How far a widget moves and grows as its dialog grows, in percent of the
// room the dialog gains across and down.
struct Resizing {
    int moveX = 0, moveY = 0, sizeX = 0, sizeY = 0;
};

struct LayoutItem {
    int id = -1;  // the caller's, given back in the tree
    Rect rect;    // relative to the container
    ItemKind kind = ItemKind::Other;
    std::string text;
    bool visible = true;
    bool grows = false;      // takes room as its kind's widgets do (a group box holding a list)
    Resizing resizing = {};  // read when the input's own is given
};

struct LayoutInput {
    int width = 0;  // the container's size
    int height = 0;
    // What the container itself takes from its edges before its layout
    // starts (a group box's title and frame).
    Margins inset;
    // The dialog font's average character width and line height, to tell
    // whether a text fits its widget with room to spare; 0: never assumed.
    int charWidth = 0;
    int lineHeight = 0;
    std::vector<LayoutItem> items;
    // The container's own, when the dialog says how each of its widgets
    // moves and grows (the form: 0, 0, 100, 100).
    std::optional<Resizing> resizing;
};

// What a spacer does with room. Windows' distance is its preferred size.
// A gap gives it up to a widget that needs more under a wider font, so that
// one grown widget does not push all the others off their places; a fixed
// spacer keeps it. Room left over when the container grows goes to an
// alignment spacer, which keeps its distance (a right-aligned row stays
// right), and to a filler, which also gives it up (the room after the last
// widget), rather than to widgets that do not grow.
enum class SpacerRole {
    Gap,
    Fixed,
    Align,
    Filler,
};

enum class NodeKind {
    Widget,  // an input item
    Spacer,
    Grid,
    HBox,
    VBox,
    Form,  // label / field rows: children in column 0 (the label) or 1 (the field)
};

struct LayoutNode {
    NodeKind kind = NodeKind::Grid;
    int item = -1;  // Widget: the item's id
    int width = 0;  // Widget: the size Windows gives it, within the container
    int height = 0;
    // Widget: it keeps Windows' width (height) under any font: its text fits
    // with room for four tenths more, as translations need, so what a style adds
    // around it (Qt's wider minimum push button) need not move its neighbours.
    bool keepsWidth = false;
    bool keepsHeight = false;
    // Widget: a one-line label centred beside a taller widget shares that
    // widget's row, centred in it at Windows' height, so that a larger font
    // keeps it level with its neighbour instead of adding a row.
    bool centred = false;
    // Widget: a form's field, as high as Qt's style makes it and at least
    // Windows' height, since a form's rows are as high as their fields' hints.
    bool formField = false;
    // Spacer: its direction, Windows' size for it and its role; a grid with
    // the room after its child: the room's direction.
    bool horizontal = true;
    int size = 0;
    SpacerRole role = SpacerRole::Gap;
    // The cell of this node in a parent grid.
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    int stretch = 0;  // in a parent box
    // Grid and boxes.
    Margins margins;
    // Grid: the sizes Windows gives each column and row a widget lies in; 0
    // for the gaps between them, which spacers hold.
    std::vector<int> columnMinimum, rowMinimum;
    std::vector<int> columnStretch, rowStretch;
    // Form: the gaps between the label and field columns and between rows,
    // and whether the labels line up on the right.
    int horizontalSpacing = 0, verticalSpacing = 0;
    bool labelsRight = false;
    // Grid: a child with the room after it, its only other child the spacer
    // that holds Windows' extent of both (across when `horizontal`).
    bool roomAfter = false;
    std::vector<LayoutNode> children;
};

// The layout of one container: a tree, or why it keeps absolute placement.
struct ContainerLayout {
    int container = -1;  // the caller's id of the container
    bool laidOut = false;
    LayoutNode root;
    int offendingItem = -1;  // when not laid out: the item that defeats the layout
    int outsideItem = -1;    // when laid out: a visible item past the container's edge, made room for
    std::string whyNot;
};

// A spacer node.
inline LayoutNode SpacerNode(bool horizontal, int size, SpacerRole role)
{
    LayoutNode spacer;
    spacer.kind = NodeKind::Spacer;
    spacer.horizontal = horizontal;
    spacer.size = size;
    spacer.role = role;
    return spacer;
}

// The Qt layout class a grid or box node stands for.
inline const char* QtLayoutClass(NodeKind kind)
{
    return kind == NodeKind::Grid   ? "QGridLayout"
           : kind == NodeKind::Form ? "QFormLayout"
           : kind == NodeKind::VBox ? "QVBoxLayout"
                                    : "QHBoxLayout";
}

// Per-row or per-column numbers as Designer and the dumps write them: "1,0,2".
inline std::string JoinedNumbers(const std::vector<int>& values)
{
    std::string text;
    for (int v : values) {
        text += (text.empty() ? "" : ",") + std::to_string(v);
    }
    return text;
}

inline bool AllZero(const std::vector<int>& values)
{
    for (int v : values) {
        if (v != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace morvane::layout
