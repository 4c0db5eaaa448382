// How the stand-in controls look: disabled controls keep the style's greyed
// text, and the Windows font names map to a face with Arial's widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <string>
#include <vector>

#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

namespace {
// Pairs of equal controls, one enabled and one disabled; the form's font is
// the one the Tressolin page uses. The "own font" pair carries a font of its
// own (as labels and buttons with a Font in their description do), the others
// take the form's.
class TFormLook : public TForm {
public:
    TButton* ButtonOn = nullptr;
    TButton* ButtonOff = nullptr;
    TComboBox* ComboOn = nullptr;
    TComboBox* ComboOff = nullptr;
    TCheckBox* CheckOn = nullptr;
    TCheckBox* CheckOff = nullptr;
    TButton* OwnFontOn = nullptr;
    TButton* OwnFontOff = nullptr;
    TLabel* RedOn = nullptr;
    TLabel* RedOff = nullptr;

    explicit TFormLook(TComponent* owner) : TForm(owner)
    {
        SetBorderStyle(bsDialog);
        SetClientWidth(560);
        SetClientHeight(240);
        SetFont(TFont{"MS Sans Serif", -16});
        const TFont red{"Arial", -16, 0, clRed};
        const TFont bold{"MS Sans Serif", -16, fsBold};
        BuildComponents({
            TComponentDesc(ButtonOn, "ButtonOn", 10, 10, 150, 35).Caption("Cancel"),
            TComponentDesc(ButtonOff, "ButtonOff", 170, 10, 150, 35).Caption("Cancel"),
            TComponentDesc(ComboOn, "ComboOn", 10, 60, 240),
            TComponentDesc(ComboOff, "ComboOff", 270, 60, 240),
            TComponentDesc(CheckOn, "CheckOn", 10, 100, 200, 20).Caption("LED x 10"),
            TComponentDesc(CheckOff, "CheckOff", 270, 100, 200, 20).Caption("LED x 10"),
            TComponentDesc(OwnFontOn, "OwnFontOn", 10, 140, 150, 35).Caption("Generate").Font(bold),
            TComponentDesc(OwnFontOff, "OwnFontOff", 170, 140, 150, 35).Caption("Generate").Font(bold),
            TComponentDesc(RedOn, "RedOn", 10, 200).Caption("Address:").Font(red),
            TComponentDesc(RedOff, "RedOff", 270, 200).Caption("Address:").Font(red),
        });
        for (TComboBox* combo : {ComboOn, ComboOff}) {
            combo->Items()->Add("Birrock - High Speed ADC/DAC");
            combo->SetItemIndex(0);
        }
        for (TControl* control : {static_cast<TControl*>(ButtonOff), static_cast<TControl*>(ComboOff),
                                  static_cast<TControl*>(CheckOff), static_cast<TControl*>(OwnFontOff),
                                  static_cast<TControl*>(RedOff)})
            control->SetEnabled(false);
    }
};

int Lightness(QRgb rgb) { return QColor(rgb).lightness(); }

// The darkest pixel of a part of a control's picture (for black text on a
// light face: the text colour).
QColor DarkestPixel(TControl* control, QRect part = QRect())
{
    QImage shot = control->Widget()->grab().toImage();
    if (part.isNull())
        part = shot.rect();
    part &= shot.rect();
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (Lightness(shot.pixel(x, y)) < Lightness(darkest))
                darkest = shot.pixel(x, y);
    return QColor(darkest);
}

// The inside of a control without its frame: where a caption is drawn.
QRect Inside(TControl* control) { return QRect(QPoint(0, 0), control->Widget()->size()).adjusted(5, 5, -5, -5); }

// The text field of a drop-down list: left of its arrow button.
QRect ComboText(TComboBox* combo) { return QRect(5, 4, combo->Width() - 30, combo->Height() - 8); }

int RedPixels(TControl* control)
{
    QImage shot = control->Widget()->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            QColor c(shot.pixel(x, y));
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                ++count;
        }
    return count;
}

// The right end of a label's text: the last column with a pixel that is not
// the label's background.
int TextRightEdge(TLabel* label)
{
    QImage shot = label->Widget()->grab().toImage();
    QRgb background = shot.pixel(shot.width() - 1, 0);
    for (int x = shot.width() - 1; x >= 0; --x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != background)
                return x;
    return -1;
}

class Look : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};
}  // namespace

// ------------------------------------------------------ disabled controls

TEST_F(Look, DisabledControlsShowGreyedText)
{
    TFormLook form(nullptr);
    form.Show();
    struct Pair {
        const char* name;
        TControl* on;
        TControl* off;
        QRect part;
    } pairs[] = {
        {"button", form.ButtonOn, form.ButtonOff, Inside(form.ButtonOn)},
        {"drop-down list", form.ComboOn, form.ComboOff, ComboText(form.ComboOn)},
        {"check box caption", form.CheckOn, form.CheckOff, QRect(22, 0, 170, 20)},
        {"button with its own font", form.OwnFontOn, form.OwnFontOff, Inside(form.OwnFontOn)},
    };
    for (const Pair& pair : pairs) {
        QColor on = DarkestPixel(pair.on, pair.part);
        QColor off = DarkestPixel(pair.off, pair.part);
        // Enabled: black text. Disabled: the style's grey, clearly lighter.
        EXPECT_LT(on.lightness(), 40) << pair.name << " enabled text " << on.name().toStdString();
        EXPECT_GT(off.lightness(), on.lightness() + 60)
            << pair.name << ": disabled text " << off.name().toStdString() << ", enabled "
            << on.name().toStdString();
    }
}

TEST_F(Look, DisabledTextColourIsTheStylesNotTheFonts)
{
    TFormLook form(nullptr);
    form.Show();
    for (TControl* off : {static_cast<TControl*>(form.ButtonOff), static_cast<TControl*>(form.ComboOff),
                          static_cast<TControl*>(form.RedOff)}) {
        QWidget* w = off->Widget();
        QPalette style = QApplication::palette(w);
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            EXPECT_EQ(w->palette().color(QPalette::Disabled, role), style.color(QPalette::Disabled, role))
                << off->Name() << " role " << role;
    }
    // The font's colour still paints an enabled control's text, and only that.
    EXPECT_GT(RedPixels(form.RedOn), 10);
    EXPECT_EQ(RedPixels(form.RedOff), 0);
    EXPECT_EQ(form.RedOn->Widget()->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(form.RedOn->Widget()->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::red));
}

TEST_F(Look, ReenabledControlShowsItsTextColourAgain)
{
    TFormLook form(nullptr);
    form.Show();
    form.ButtonOff->SetEnabled(true);
    form.RedOff->SetEnabled(true);
    EXPECT_LT(DarkestPixel(form.ButtonOff, Inside(form.ButtonOff)).lightness(), 40);
    EXPECT_GT(RedPixels(form.RedOff), 10);
}

// ------------------------------------------------------------------ fonts

TEST_F(Look, WindowsSansSerifNamesMapToLiberationSansOfTheSamePixelHeight)
{
    for (const char* name : {"MS Sans Serif", "Arial"})
        for (int height : {-11, -12, -13, -16, -24}) {
            QFontInfo info(ToQFont(TFont{name, height}));
            EXPECT_EQ(info.family().toStdString(), "Liberation Sans")
                << name << " " << height << " (scripts/install-deps.sh installs fonts-liberation)";
            EXPECT_EQ(info.pixelSize(), -height) << name;
        }
    // Bold keeps the face.
    EXPECT_EQ(QFontInfo(ToQFont(TFont{"MS Sans Serif", -16, fsBold})).family().toStdString(), "Liberation Sans");
}

// The Tressolin page's GPIO drop-down lists are 240 pixels wide and use
// "MS Sans Serif", 16 pixels. Liberation Sans has Arial's advance widths: in
// Arial's design widths "Birrock - High Speed ADC/DAC" measures 224.0 pixels
// and fits the combo, the list's longest name "Quivvel2 - Multi-Touch LCD
// Panel" 241.8. The wider DejaVu Sans (242 and 261) does not fit.
TEST_F(Look, LongGpioCardNameHasArialsWidthAndFitsIts240PixelCombo)
{
    TFormLook form(nullptr);
    form.Show();
    TComboBox* combo = form.ComboOn;
    ASSERT_EQ(combo->Width(), 240);
    QFontMetrics metrics = combo->Widget()->fontMetrics();
    int birrock = metrics.horizontalAdvance("Birrock - High Speed ADC/DAC");
    int quivvel2 = metrics.horizontalAdvance("Quivvel2 - Multi-Touch LCD Panel");
    EXPECT_NEAR(birrock, 224, 3);
    EXPECT_NEAR(quivvel2, 242, 3);
    EXPECT_LT(birrock, combo->Width());
}

// A closed drop-down list too narrow for its row shows the row up to the
// last letter that fits and "…", and paints just that; a row that fits is
// shown whole.
TEST_F(Look, ClosedComboEndsARowTooLongForItWithAnEllipsis)
{
    TFormLook form(nullptr);
    form.Show();
    TComboBox* combo = form.ComboOn;
    combo->Items()->Add("Quivvel2 - Multi-Touch LCD Panel");
    combo->SetItemIndex(1);
    EXPECT_FALSE(combo->TextFits(combo->Text()));
    const std::string shown = combo->ShownText();
    const std::string ellipsis = "\u2026";
    ASSERT_GT(shown.size(), ellipsis.size());
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    EXPECT_EQ(combo->Text().rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;

    TComboBox* same = form.ComboOff;
    same->SetEnabled(true);
    same->Items()->Clear();
    same->Items()->Add(shown);
    same->SetItemIndex(0);
    EXPECT_TRUE(same->TextFits(shown));
    EXPECT_EQ(combo->Widget()->grab().toImage(), same->Widget()->grab().toImage());

    combo->Items()->Add("Birrock - High Speed");
    combo->SetItemIndex(2);
    EXPECT_TRUE(combo->TextFits(combo->Text()));
    EXPECT_EQ(combo->ShownText(), "Birrock - High Speed");
}

// A label of a fixed size ends each line of its caption that is too long
// for it with "…" and paints just that (two lines of GPIO cards on the
// Uskoval page); its other lines are shown whole.
TEST_F(Look, FixedSizeLabelEndsEachLineTooLongForItWithAnEllipsis)
{
    TForm form(nullptr);
    form.SetClientWidth(560);
    form.SetClientHeight(60);
    form.SetFont(TFont{"MS Sans Serif", -16});
    TLabel cutLabel(&form), sameLabel(&form);
    TLabel* cut = &cutLabel;
    TLabel* same = &sameLabel;
    for (TLabel* label : {cut, same}) {
        label->SetParent(&form);
        label->SetAutoSize(false);
        label->SetBounds(label == cut ? 10 : 280, 10, 250, 40);
    }
    form.Show();
    cut->SetCaption("GPIO 0:None\r\nGPIO 1:Quivvel2 - Multi-Touch LCD Panel");
    EXPECT_FALSE(cut->TextFits(cut->Caption()));
    EXPECT_TRUE(cut->ElidesText());
    const QFontMetrics metrics = cut->Widget()->fontMetrics();
    const QString second = metrics.elidedText("GPIO 1:Quivvel2 - Multi-Touch LCD Panel", Qt::ElideRight, 250);
    ASSERT_TRUE(second.endsWith(QChar(0x2026))) << second.toStdString();
    same->SetCaption("GPIO 0:None\n" + second.toStdString());
    EXPECT_TRUE(same->TextFits(same->Caption()));
    EXPECT_EQ(cut->Widget()->grab().toImage(), same->Widget()->grab().toImage());
}

// Labels left of their fields, from the page descriptions (label left, field
// left): Tapdeck's memory page (Arial, 8 pt; its title 10 pt) and the
// Tressolin page's prefix names ("MS Sans Serif", 16 pixels). The text must
// end before the field begins.
TEST_F(Look, LabelsEndBeforeTheirFields)
{
    const TFont arial8{"Arial", -FontHeightOfSize(8), 0, clWhite};
    const TFont arial10{"Arial", -FontHeightOfSize(10), 0, clWhite};
    const TFont page{"MS Sans Serif", -16};
    struct Row {
        const char* caption;
        TFont font;
        int labelLeft;
        int fieldLeft;
    } rows[] = {
        {"Memory Type", arial10, 16, 102}, {"Address: ", arial8, 16, 62}, {"wDATA:", arial8, 145, 187},
        {"rDATA: ", arial8, 265, 305},     {"Length:", arial8, 148, 187}, {"Length:", arial8, 147, 187},
        {"Prefix Name:", page, 16, 120},
    };
    TForm form(nullptr);
    form.SetClientWidth(400);
    form.SetClientHeight(60);
    for (const Row& row : rows) {
        TLabel label(&form);
        label.SetParent(&form);
        label.SetFont(row.font);
        label.SetCaption(row.caption);
        label.SetLeft(row.labelLeft);
        int right = row.labelLeft + TextRightEdge(&label);
        EXPECT_LT(right, row.fieldLeft) << row.caption << " ends at " << right;
    }
}
