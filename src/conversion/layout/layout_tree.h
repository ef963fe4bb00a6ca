// What layout inference takes and gives: the rectangles, kinds and texts of
// the widgets of one container (a dialog, a group box, a tab page) in, a
// tree of Qt-style layouts out. Pure geometry in pixels; no XML, no Qt.
#pragma once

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

struct LayoutItem {
    int id = -1;  // the caller's, given back in the tree
    Rect rect;    // relative to the container
    ItemKind kind = ItemKind::Other;
    std::string text;
    bool visible = true;
};

struct LayoutInput {
    int width = 0;  // the container's size
    int height = 0;
    // What the container itself takes from its edges before its layout
    // starts (a group box's title and frame).
    Margins inset;
    std::vector<LayoutItem> items;
};

enum class NodeKind {
    Widget,  // an input item
    Spacer,
    Grid,
    HBox,
    VBox,
};

struct LayoutNode {
    NodeKind kind = NodeKind::Grid;
    int item = -1;  // Widget: the item's id
    // Spacer: its direction, the size it keeps and whether it takes what
    // room is left over.
    bool horizontal = true;
    int size = 0;
    bool expanding = false;
    // The cell of this node in a parent grid.
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    int stretch = 0;  // in a parent box
    // Grid and boxes.
    Margins margins;
    std::vector<int> columnMinimum, rowMinimum;  // grid: the sizes Windows gives each column and row
    std::vector<int> columnStretch, rowStretch;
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

}  // namespace morvane::layout
