/*
 * The shaft window is a TFieldsForm built from every entry of ShaftEntries, in that order. Under
 * the fields it adds a read-only label with design notes, and beside them a painted sketch of a
 * belled shaft labelled with the dimension names. Load first runs the base load, then enables the
 * second field and shows the maximum-diameter note only while MaxDiameterEditable holds for the
 * project.
 */
#include "data_entry/shaft_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "program_data.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

// Shown as the fixed notes label under the fields.
const char* const kShaftNotes =
    "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between the specified minimum \n"
    "and maximum diameters.\n"
    "* This default increment can be changed while using Design Charts.\n"
    "\n"
    "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side resistance lost due to \n"
    "desiccation cracking and the lower exclusion zone, Lle, is used to account for side resistance lost due to "
    "horizontal \n"
    "stress loss under loading.  \n"
    "\n"
    "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not recommended for uplift "
    "loading. \n"
    "\n"
    "No exclusion zones are recommended for shafts in cohesionless soils.\n"
    "\n"
    "Bells should not be specified for shafts in cohesionless soils or rock.";

namespace {

// A belled shaft in elevation with its dimensions B, Bb, Ang, Lue and Lle.
class TBelledShaftPicture : public QWidget {
public:
    // A fixed size keeps the hard-coded drawing coordinates inside the widget.
    explicit TBelledShaftPicture(QWidget* parent) : QWidget(parent) { setFixedSize(190, 260); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // With a width of 190, cx is 95. The stem runs from the ground at y 30 down to y 170, and
        // the bell widens to the base at y 225. bellTop equals stemBottom and only places the
        // "Ang" label.
        const int cx = width() / 2, top = 30, stemBottom = 170, bellTop = 170, base = 225;
        // These give a stem 48 px wide and a base 120 px wide. On the left side the stem is at x
        // 71 and the base at x 35.
        const int b = 24, bb = 60;  // half widths of stem and base
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(10, top, width() - 10, top);  // ground
        // The outline goes down the stem's left side, out to the bell's edge 12 px above the base,
        // across the base, and back up the right side.
        QPainterPath shaft;
        shaft.moveTo(cx - b, top);
        shaft.lineTo(cx - b, stemBottom);
        shaft.lineTo(cx - bb, base - 12);
        shaft.lineTo(cx - bb, base);
        shaft.lineTo(cx + bb, base);
        shaft.lineTo(cx + bb, base - 12);
        shaft.lineTo(cx + b, stemBottom);
        shaft.lineTo(cx + b, top);
        // Filling before drawing keeps the black outline on top of the grey fill.
        p.fillPath(shaft, QColor(205, 205, 205));
        p.drawPath(shaft);
        p.drawText(cx - 6, top + 60, QStringLiteral("B"));
        p.drawText(cx - 8, base + 18, QStringLiteral("Bb"));
        p.drawText(cx + b + 14, bellTop + 14, QStringLiteral("Ang"));
        p.drawText(4, top + 20, QStringLiteral("Lue"));
        p.drawText(4, stemBottom - 10, QStringLiteral("Lle"));
    }
};

}  // namespace

namespace {
std::vector<const TFieldEntry*> ShaftFields() {
    std::vector<const TFieldEntry*> v;
    // The pointers refer to the elements of what ShaftEntries() returns, so the fields keep its
    // order.
    for (const TFieldEntry& e : ShaftEntries()) v.push_back(&e);
    return v;
}
}  // namespace

TfrmShaftpeneta::TfrmShaftpeneta(TDesktopHost& host, QWidget* parent)
    : TFieldsForm(host, QStringLiteral("Drilled-Shaft Properties"), ShaftFields(), parent) {
    auto* notes = new QLabel(QString::fromUtf8(kShaftNotes), this);
    // The notes take no focus and no selection, so tabbing passes only through the entries.
    notes->setFocusPolicy(Qt::NoFocus);
    notes->setTextInteractionFlags(Qt::NoTextInteraction);
    Column()->addWidget(notes);
    // The picture sits beside the fields in the outer layout, aligned to the top.
    Outer()->addWidget(new TBelledShaftPicture(this), 0, Qt::AlignTop);
}

void TfrmShaftpeneta::Load() {
    TFieldsForm::Load();
    // the maximum diameter is the minimum while several lengths are evaluated
    const bool editable = MaxDiameterEditable(Project());
    // Edit(1) is the second shaft field. When it is not editable it is disabled and its note
    // hidden.
    Edit(1)->setEnabled(editable);
    MaxDiameterNote()->setVisible(editable);
}

}  // namespace korvan::desk::ui
