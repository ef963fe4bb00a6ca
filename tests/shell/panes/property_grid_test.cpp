/*
 * Fills a property grid with the sample properties and checks it mostly through its model: listing
 * order, expansion, limits, bold marking and the description area. The SampleGrid fixture builds a
 * fresh grid for each test and finds rows by name, so tests need not know row numbers. Tests of
 * editors either ask the delegate for an editor directly or, in SampleGridWithDialogs, open one in
 * the view with scripted dialogs behind it, so that no real dialog blocks the run. Edits go
 * through setData or an editor and are read back from the same model.
 */
#include "panes/property_grid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "panes/property_dialogs.h"
#include "panes/property_grid_model.h"
#include "panes/property_value_editor.h"
#include "panes/sample_properties.h"

namespace morvane {
namespace {

using enum PropertyKind;

// One row of the listing in a flat form, so that a whole tree can be compared with a single
// equality check. The flag `editable` comes from the value column, not from the name.
struct GridRow {
    int depth;
    std::string name;
    PropertyKind kind;
    std::string value;  // the text the row shows
    std::string description;
    bool editable;
    bool operator==(const GridRow&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print rows when a comparison fails. The
// kind appears as its number in the enumeration.
void PrintTo(const GridRow& row, std::ostream* out)
{
    *out << "{" << row.depth << ", \"" << row.name << "\", kind " << static_cast<int>(row.kind) << ", \"" << row.value
         << "\", \"" << row.description << "\"" << (row.editable ? ", editable" : "") << "}";
}

// A grid filled as the properties pane fills it.
class SampleGrid : public ::testing::Test {
protected:
    SampleGrid()
    {
        grid.MarkModifiedProperties(true);
        // The groups are moved into the grid, which becomes their owner. They are added in the
        // order they are built, and that is the order of the categories.
        for (auto& group : BuildSampleProperties())
            grid.AddProperty(std::move(group));
    }

    CPropertyGridModel& Model() { return grid.Model(); }

    // Every row of the current listing, depth first.
    std::vector<GridRow> Rows()
    {
        std::vector<GridRow> rows;
        // The visitor is a std::function so that it can call itself. It adds a row before going
        // into its children, which gives parents ahead of members, and it descends through column
        // 0, where the children hang.
        std::function<void(const QModelIndex&, int)> visit = [&](const QModelIndex& parent, int depth) {
            for (int row = 0; row < Model().rowCount(parent); ++row) {
                const QModelIndex name = Model().index(row, 0, parent);
                const QModelIndex value = Model().index(row, 1, parent);
                const GridProperty* property = Model().PropertyAt(name);
                rows.push_back({depth, name.data().toString().toStdString(), property->kind,
                                value.data().toString().toStdString(),
                                name.data(CPropertyGridModel::kDescriptionRole).toString().toStdString(),
                                Model().flags(value).testFlag(Qt::ItemIsEditable)});
                visit(name, depth + 1);
            }
        };
        visit({}, 0);
        return rows;
    }

    std::vector<std::string> TopLevelNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < Model().rowCount(); ++row)
            names.push_back(Model().index(row, 0).data().toString().toStdString());
        return names;
    }

    // The first row called `name` in the current listing that is (`group`)
    // or is not a group: "Font" names both a category and a property.
    QModelIndex Find(const char* name, bool group)
    {
        // The search starts at the first root row, goes into all levels and has no limit on hits
        // (-1), because the first hit may be of the wrong sort. Find("Font", false) has to pass
        // over the category "Font" to reach the property inside it.
        const QModelIndexList found = Model().match(Model().index(0, 0), Qt::DisplayRole, QString::fromUtf8(name), -1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex& index : found) {
            if (Model().PropertyAt(index)->IsGroup() == group)
                return index;
        }
        return {};
    }

    // Prefers a plain property and falls back to a group. "Font" therefore gives the property's
    // value, while "Window Size", a value list that counts as a group, is found by the second
    // search. An unknown name gives an invalid index.
    QModelIndex ValueOf(const char* name)
    {
        const QModelIndex property = Find(name, false);
        return property.isValid() ? property.siblingAtColumn(1) : Find(name, true).siblingAtColumn(1);
    }

    bool IsOpen(const char* name) { return grid.View().isExpanded(Find(name, true)); }

    bool IsBold(const QModelIndex& index) { return index.data(Qt::FontRole).value<QFont>().bold(); }

    // Asks the delegate for the editor without opening it in the view. The editor is a child of
    // the grid, but callers keep it in a unique_ptr and so delete it before the grid goes.
    QWidget* EditorFor(const QModelIndex& index)
    {
        return grid.View().itemDelegate()->createEditor(&grid, QStyleOptionViewItem(), index);
    }

    CPropertyGrid grid;
};

TEST_F(SampleGrid, HoldsTheSampleContentInOrder)
{
    const QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The sample font takes its size from the system font, so the expected text is built at run
    // time: with a system size of 9 it is "Arial, 9".
    const std::string fontText = "Arial, " + std::to_string(systemFont.pointSize());
    const std::string described = "This is a description";
    // Group rows have no text and can't be edited. "Window Size" is a value list: it shows its
    // members joined in order, Height before Width, and can be edited as a whole. "(Name)" is the
    // one plain property that is read-only.
    const std::vector<GridRow> expected = {
        {0, "Appearance", Group, "", "", false},
        {1, "3D Look", Boolean, "False",
         "Specifies the window's font will be non-bold and controls will have a 3D border", true},
        {1, "Border", Text, "Dialog Frame", "One of: None, Thin, Resizable, or Dialog Frame", true},
        {1, "Caption", Text, "About", "Specifies the text that will be displayed in the window's title bar", true},
        {0, "Window Size", ValueList, "250, 150", "", true},
        {1, "Height", Integer, "250", "Specifies the window's height", true},
        {1, "Width", Integer, "150", "Specifies the window's width", true},
        {0, "Font", Group, "", "", false},
        {1, "Font", Font, fontText, "Specifies the default font for the window", true},
        {1, "Use System Font", Boolean, "True", "Specifies that the window uses MS Shell Dlg font", true},
        {0, "Misc", Group, "", "", false},
        {1, "(Name)", Text, "Application", "", false},
        {1, "Window Color", Colour, "210, 192, 254", "Specifies the default window color", true},
        {1, "Icon", OpenFile, "", "Specifies the window icon", true},
        {1, "Folder", Folder, "c:\\", "", true},
        {0, "Hierarchy", Group, "", "", false},
        {1, "First sub-level", Group, "", "", false},
        {2, "Second sub-level", Group, "", "", false},
        {3, "Item 1", Text, "Value 1", described, true},
        {3, "Item 2", Text, "Value 2", described, true},
        {3, "Item 3", Text, "Value 3", described, true},
    };
    EXPECT_EQ(Rows(), expected);

    // The edit role gives the typed value behind the text, so family, size and colour can be
    // checked without parsing what the row shows.
    const QFont font = ValueOf("Font").data(Qt::EditRole).value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), systemFont.pointSize());
    EXPECT_EQ(ValueOf("Window Color").data(Qt::EditRole).value<QColor>(), QColor(210, 192, 254));
}

TEST_F(SampleGrid, WindowSizeAndHierarchyStartClosed)
{
    const std::pair<const char*, bool> expected[] = {
        {"Appearance", true}, {"Window Size", false}, {"Font", true}, {"Misc", true}, {"Hierarchy", false},
    };
    for (const auto& [name, open] : expected)
        EXPECT_EQ(IsOpen(name), open) << name;
}

TEST_F(SampleGrid, ExpandAllOpensEveryGroupButNotInAlphabeticalOrder)
{
    // In alphabetical order ExpandAll must do nothing at all. The value list stays closed there,
    // and nothing is carried over to the categories when they come back; only the call made in
    // category order opens them.
    grid.SetAlphabeticMode(true);
    grid.ExpandAll();
    EXPECT_FALSE(IsOpen("Window Size"));
    grid.SetAlphabeticMode(false);
    EXPECT_FALSE(IsOpen("Window Size"));
    EXPECT_FALSE(IsOpen("Hierarchy"));

    grid.ExpandAll();
    for (const char* name :
         {"Appearance", "Window Size", "Font", "Misc", "Hierarchy", "First sub-level", "Second sub-level"})
        EXPECT_TRUE(IsOpen(name)) << name;
}

TEST_F(SampleGrid, AlphabeticalOrderListsThePropertiesAndComesBack)
{
    const std::vector<std::string> categories = TopLevelNames();
    grid.SetAlphabeticMode(true);
    EXPECT_TRUE(grid.IsAlphabeticMode());
    // The list drops the categories and lifts their properties to the top level, even "Item 1"
    // from three levels down. Height and Width are not listed by themselves, because they stay
    // members of "Window Size".
    EXPECT_EQ(TopLevelNames(),
              (std::vector<std::string>{"(Name)", "3D Look", "Border", "Caption", "Folder", "Font", "Icon", "Item 1",
                                        "Item 2", "Item 3", "Use System Font", "Window Color", "Window Size"}));
    // The value list keeps its members.
    const QModelIndex windowSize = ValueOf("Window Size").siblingAtColumn(0);
    ASSERT_EQ(Model().rowCount(windowSize), 2);
    EXPECT_EQ(Model().index(0, 0, windowSize).data().toString(), QStringLiteral("Height"));

    grid.SetAlphabeticMode(false);
    EXPECT_EQ(TopLevelNames(), categories);
}

TEST_F(SampleGrid, SpinControlsStopAtTheirLimits)
{
    struct Case {
        const char* name;
        int minimum;
        int maximum;
    };
    // Each limit is tried from the spin box and then from the model, so that neither relies on the
    // other to keep the range.
    for (const Case& c : {Case{"Height", 50, 300}, Case{"Width", 50, 200}}) {
        const QModelIndex value = ValueOf(c.name);
        std::unique_ptr<QWidget> editor(EditorFor(value));
        auto* spin = qobject_cast<QSpinBox*>(editor.get());
        ASSERT_NE(spin, nullptr) << c.name;
        spin->setValue(c.maximum);
        // A step past the end must stay there and not wrap round: for Height, stepping up from 300
        // leaves 300 and stepping down from 50 leaves 50.
        spin->stepUp();
        EXPECT_EQ(spin->value(), c.maximum) << c.name;
        spin->setValue(c.minimum);
        spin->stepDown();
        EXPECT_EQ(spin->value(), c.minimum) << c.name;

        // Values typed past the limits are refused; the limits themselves are taken.
        EXPECT_FALSE(Model().setData(value, c.maximum + 1)) << c.name;
        // The upper limit is tried as a number and the lower one as text, so the range has to hold
        // for both forms. For Height, 301 and "49" are refused.
        EXPECT_FALSE(Model().setData(value, QString::number(c.minimum - 1))) << c.name;
        EXPECT_TRUE(Model().setData(value, c.maximum)) << c.name;
        EXPECT_EQ(value.data().toString(), QString::number(c.maximum)) << c.name;
    }
}

TEST_F(SampleGrid, NameIsReadOnlyAndBorderTakesOnlyItsOptions)
{
    const QModelIndex name = ValueOf("(Name)");
    EXPECT_FALSE(Model().flags(name).testFlag(Qt::ItemIsEnabled));
    // The flags only stop the view from starting an edit. The model has to refuse the write as
    // well, since code can call setData directly.
    EXPECT_FALSE(Model().setData(name, QStringLiteral("Other")));
    EXPECT_EQ(name.data().toString(), QStringLiteral("Application"));

    const QModelIndex border = ValueOf("Border");
    std::unique_ptr<QWidget> editor(EditorFor(border));
    auto* list = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(list, nullptr);
    // The list allows no free typing, so the editor can yield only one of the four options.
    EXPECT_FALSE(list->isEditable());
    QStringList options;
    for (int i = 0; i < list->count(); ++i)
        options.append(list->itemText(i));
    EXPECT_EQ(options, (QStringList{"None", "Thin", "Resizable", "Dialog Frame"}));

    // The model checks the options itself, and a refused value leaves the old one in place.
    EXPECT_FALSE(Model().setData(border, QStringLiteral("Huge")));
    EXPECT_EQ(border.data().toString(), QStringLiteral("Dialog Frame"));
    EXPECT_TRUE(Model().setData(border, QStringLiteral("Thin")));
    EXPECT_EQ(border.data().toString(), QStringLiteral("Thin"));
}

TEST_F(SampleGrid, EditedValuesShowInBoldUntilTheyAreBack)
{
    const QModelIndex caption = ValueOf("Caption");
    EXPECT_FALSE(IsBold(caption));
    ASSERT_TRUE(Model().setData(caption, QStringLiteral("Hello")));
    EXPECT_TRUE(IsBold(caption));
    // Only the value column turns bold; the name keeps its normal weight.
    EXPECT_FALSE(IsBold(caption.siblingAtColumn(0)));
    // Writing the original text again clears the mark, so bold means "differs from the starting
    // value" and not "has been edited".
    ASSERT_TRUE(Model().setData(caption, QStringLiteral("About")));
    EXPECT_FALSE(IsBold(caption));

    // A member's change marks its value list too, and shows in its row.
    const QModelIndex windowSize = ValueOf("Window Size");
    ASSERT_TRUE(Model().setData(ValueOf("Height"), 260));
    EXPECT_TRUE(IsBold(windowSize));
    EXPECT_EQ(windowSize.data().toString(), QStringLiteral("260, 150"));

    // Height is still 260 here, so the bold font goes because marking is off and not because the
    // value was restored.
    grid.MarkModifiedProperties(false);
    EXPECT_FALSE(IsBold(windowSize));
}

TEST_F(SampleGrid, ValueListRowEditsAllMembersOrNone)
{
    const QModelIndex windowSize = ValueOf("Window Size");
    // The text is split among the members in their order: 300 goes to Height, exactly at its upper
    // limit, and 60 to Width, within 50 to 200.
    EXPECT_TRUE(Model().setData(windowSize, QStringLiteral("300, 60")));
    EXPECT_EQ(ValueOf("Height").data().toString(), QStringLiteral("300"));
    EXPECT_EQ(ValueOf("Width").data().toString(), QStringLiteral("60"));

    // The bad texts are a Height above 300, too few parts, too many parts and a part that is no
    // number. In "400, 60" the second part would be fine by itself, yet neither member may change.
    for (const char* bad : {"400, 60", "100", "100, 100, 100", "tall, 60"}) {
        EXPECT_FALSE(Model().setData(windowSize, QString::fromUtf8(bad))) << bad;
        EXPECT_EQ(windowSize.data().toString(), QStringLiteral("300, 60")) << bad;
    }
}

TEST_F(SampleGrid, DescriptionAreaShowsTheCurrentProperty)
{
    grid.EnableDescriptionArea(true);
    EXPECT_FALSE(grid.DescriptionArea().isHidden());
    // The area follows the view's current index, so moving it is enough; no click or focus is
    // needed.
    grid.View().setCurrentIndex(ValueOf("Caption").siblingAtColumn(0));
    const QString text = grid.DescriptionArea().text();
    EXPECT_TRUE(text.contains(QStringLiteral("<b>Caption</b>")));
    // The area's text is markup, in which the apostrophe may be written as itself or as a
    // character reference. Both spellings are accepted.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Specifies the text that will be displayed in the window&#x27;s title bar")) ||
        text.contains(QStringLiteral("Specifies the text that will be displayed in the window's title bar")));
}

// A narrow grid: the columns share its width, so nothing scrolls sideways
// (clicking a value used to, cutting off the expand arrows), and the
// description area is as tall as the longest description.
TEST_F(SampleGrid, ColumnsFitTheWidthAndTheDescriptionItsText)
{
    grid.EnableDescriptionArea(true);
    grid.resize(200, 400);
    grid.show();
    // The column widths and the row rectangles used for the click are reliable only after the grid
    // has been laid out on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTreeView& view = grid.View();
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    EXPECT_LE(view.header()->length(), view.viewport()->width());

    const QModelIndex border = ValueOf("Border");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(border).center());
    // Scrolling or layout work that the click has put off gets its turn here, before the scroll
    // position is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    EXPECT_GE(view.visualRect(border.siblingAtColumn(0)).left(), 0);

    view.setCurrentIndex(ValueOf("3D Look").siblingAtColumn(0));
    QLabel& description = grid.DescriptionArea();
    // This property has the longest description in the sample, so it needs the most lines. If
    // another one were current, the height check below would prove little.
    ASSERT_TRUE(description.text().contains(QStringLiteral("3D border")));
    // heightForWidth gives the height the wrapped text needs at the label's present width, so a
    // shorter label would cut the text off.
    EXPECT_GE(description.height(), description.heightForWidth(description.width()));
}

// Sized before it is shown, as the pane is at start-up: the view gets its
// size only after the grid's, and the names still get their room.
TEST_F(SampleGrid, NamesGetTheirRoomWhenTheGridIsSizedBeforeItIsShown)
{
    grid.resize(240, 400);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTreeView& view = grid.View();
    // The width has to be read before resizeColumnToContents, which overwrites it with the width
    // of the contents.
    const int shown = view.columnWidth(0);
    view.resizeColumnToContents(0);
    // The name column gets the room its contents need, up to two thirds of the viewport. With a
    // viewport 240 wide the cap is 160, so contents of 130 give 130 and contents of 190 give 160.
    const int wanted = std::min(view.columnWidth(0), view.viewport()->width() * 2 / 3);
    // Makes sure the wanted width is more than a third of the viewport (80 out of 240), so a
    // column left at a third or less can't pass the next check.
    EXPECT_GT(wanted, view.viewport()->width() / 3);
    EXPECT_EQ(shown, wanted);
}

// Records what the editors ask for and answers with fixed choices.
class ScriptedDialogs : public CPropertyDialogs {
public:
    std::optional<QFont> ChooseFont(QWidget*, const QFont& current) override
    {
        // The font passed in is kept so that a test can check that the dialog was offered the
        // property's present value and not a default.
        fontAsked = current;
        return QFont(QStringLiteral("Courier"), 15);
    }
    std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return QColor(1, 2, 3); }
    std::optional<QString> ChooseOpenFile(QWidget*, const QString&, const QString& filter,
                                          const QString& extension) override
    {
        fileFilter = filter;
        fileExtension = extension;
        return QStringLiteral("/icons/app.ico");
    }
    std::optional<QString> ChooseFolder(QWidget*, const QString& current) override
    {
        folderAsked = current;
        return std::nullopt;  // cancelled
    }

    // These stay empty until the matching dialog is asked for, so a check on them also shows that
    // the editor did call it.
    QFont fontAsked;
    QString fileFilter;
    QString fileExtension;
    QString folderAsked;
};

// Adds scripted dialogs to the sample grid, for tests that press the buttons of the editors.
class SampleGridWithDialogs : public SampleGrid {
protected:
    SampleGridWithDialogs()
    {
        auto owned = std::make_unique<ScriptedDialogs>();
        // The raw pointer is taken before the move, which leaves `owned` empty. The grid owns the
        // dialogs from then on, so the pointer is good only while the grid keeps them.
        dialogs = owned.get();
        grid.SetDialogs(std::move(owned));
    }

    // Opens the editor of `name` in the view and returns it.
    CPropertyValueEditor* OpenChooser(const char* name)
    {
        const QModelIndex value = ValueOf(name);
        grid.View().setCurrentIndex(value);
        grid.View().edit(value);
        // The view returns the open editor as the index's widget. The cast gives null when no
        // editor opened or when it is of another class, so callers check the result before using
        // it.
        return qobject_cast<CPropertyValueEditor*>(grid.View().indexWidget(value));
    }

    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SampleGridWithDialogs, FontAndIconComeFromTheirDialogs)
{
    CPropertyValueEditor* font = OpenChooser("Font");
    ASSERT_NE(font, nullptr);
    // The click runs the whole exchange before it returns: the scripted dialog answers at once and
    // the model already holds the new font on the next lines.
    font->Button().click();
    EXPECT_EQ(dialogs->fontAsked.family(), QStringLiteral("Arial"));
    EXPECT_EQ(ValueOf("Font").data(Qt::EditRole).value<QFont>().family(), QStringLiteral("Courier"));
    EXPECT_TRUE(IsBold(ValueOf("Font")));

    CPropertyValueEditor* icon = OpenChooser("Icon");
    ASSERT_NE(icon, nullptr);
    icon->Button().click();
    // The filter is a list of name and pattern pairs separated by bars and closed by two bars, the
    // form that FileDialogNameFilters takes apart.
    EXPECT_EQ(dialogs->fileFilter, QStringLiteral("Icon Files(*.ico)|*.ico|All Files(*.*)|*.*||"));
    EXPECT_EQ(dialogs->fileExtension, QStringLiteral("ico"));
    EXPECT_EQ(ValueOf("Icon").data().toString(), QStringLiteral("/icons/app.ico"));
}

TEST_F(SampleGridWithDialogs, CancelledFolderDialogKeepsTheFolder)
{
    CPropertyValueEditor* folder = OpenChooser("Folder");
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->Line().isReadOnly());
    // The dialog is asked with the present folder and returns nullopt, which must count as "no
    // change" and not as an empty path.
    folder->Button().click();
    EXPECT_EQ(dialogs->folderAsked, QStringLiteral("c:\\"));
    EXPECT_EQ(ValueOf("Folder").data().toString(), QStringLiteral("c:\\"));
}

TEST_F(SampleGridWithDialogs, ColourOffersDefaultAndOther)
{
    CPropertyValueEditor* colour = OpenChooser("Window Color");
    ASSERT_NE(colour, nullptr);
    // Unlike the font and file editors, the colour editor's button carries a menu, so the test
    // triggers the menu's actions and does not click the button.
    QMenu* menu = colour->Button().menu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items.append(action->text());
    EXPECT_EQ(items, (QStringList{"Default", "Other..."}));

    menu->actions().at(1)->trigger();
    EXPECT_EQ(ValueOf("Window Color").data(Qt::EditRole).value<QColor>(), QColor(1, 2, 3));

    // The editor is fetched again for the second choice, since the first may have closed it and
    // the old pointer must not be relied on.
    colour = OpenChooser("Window Color");
    ASSERT_NE(colour, nullptr);
    colour->Button().menu()->actions().at(0)->trigger();
    // The default is a state of its own and not a stored colour: the row shows the word "Default",
    // while the decoration role gives the palette's button colour.
    EXPECT_EQ(ValueOf("Window Color").data().toString(), QStringLiteral("Default"));
    EXPECT_EQ(ValueOf("Window Color").data(Qt::DecorationRole).value<QColor>(),
              QApplication::palette().color(QPalette::Button));
}

TEST(FileDialogNameFilters, TurnsPairsIntoNameFilters)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // A name that already shows its pattern is kept as it is. "Pictures" doesn't, so "*.png;*.bmp"
    // is added in brackets with a space for the semicolon. An empty filter gives no entries, and a
    // name with no pattern after it is dropped.
    const Case cases[] = {
        {"Icon Files(*.ico)|*.ico|All Files(*.*)|*.*||", {"Icon Files(*.ico)", "All Files(*.*)"}},
        {"Pictures|*.png;*.bmp||", {"Pictures (*.png *.bmp)"}},
        {"", {}},
        {"Dangling|", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

}  // namespace
}  // namespace morvane
