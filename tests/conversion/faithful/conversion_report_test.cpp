/*
 * Builds dialog forms by hand, runs them through the report writer and searches the JSON text it
 * streams out. ReportOf drives the writer in the order it needs: the dialog is added first, then
 * Finish is called, and the text is read after that. The form's layouts list decides whether the
 * report has a layouts entry.
 */
#include "faithful/conversion_report.h"

#include <gtest/gtest.h>

namespace morvane::faithful {
namespace {

class StringStream : public OutputStream {
public:
    void Write(std::string_view text) override { written += text; }
    bool Close() override { return true; }
    std::string written;
};

std::string ReportOf(const DialogForm& form)
{
    rc::ScriptRecords records;
    records.files.push_back("a.rc");
    rc::Dialog dialog;
    dialog.name.symbol = "IDD_A";
    StringStream stream;
    // The report writes through a pointer to the stream, so the stream is declared first and
    // outlives it.
    ConversionReport report(records, &stream);
    report.AddDialog(dialog, form);
    report.Finish();
    return stream.written;
}

TEST(ConversionReportTest, EachContainerItsLayoutOrWhyNot)
{
    DialogForm form;
    form.className = "DialogA";
    FormWidget box;
    box.name = "groupBox";
    form.widgets.push_back(box);
    layout::ContainerLayout dialogLayout;
    dialogLayout.laidOut = true;
    dialogLayout.root.kind = layout::NodeKind::VBox;
    layout::LayoutNode grid;
    // A grid's size is read from these lists: three row heights and two column widths give 3x2.
    // The form layout below has four children in label and field pairs, so 2x2.
    grid.rowMinimum = {10, 0, 10};
    grid.columnMinimum = {40, 60};
    layout::LayoutNode rows;  // two label / field rows
    rows.kind = layout::NodeKind::Form;
    rows.children.resize(4);
    dialogLayout.root.children = {grid, rows};
    layout::ContainerLayout boxLayout;
    // An index into form.widgets, so 0 is groupBox; the dialog's own layout leaves it at its
    // default.
    boxLayout.container = 0;
    boxLayout.whyNot = "a visible control lies above or left of it";
    form.layouts = {dialogLayout, boxLayout};

    const std::string report = ReportOf(form);
    EXPECT_NE(report.find("\"layouts\": [\n"
                          "    {\"container\": \"DialogA\", \"layout\": \"QVBoxLayout(QGridLayout 3x2, QFormLayout "
                          "2x2)\"},\n"
                          "    {\"container\": \"groupBox\", \"layout\": null, \"why\": \"a visible control lies above "
                          "or left of it\"}]"),
              std::string::npos)
        << report;
}

TEST(ConversionReportTest, NoLayoutsWhenPlacedByRectangles)
{
    DialogForm form;
    form.className = "DialogA";
    EXPECT_EQ(ReportOf(form).find("layouts"), std::string::npos);
}

}  // namespace
}  // namespace morvane::faithful
