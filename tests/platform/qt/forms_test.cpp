/*
 * Tests the Qt-backed form layer: a sample dialog is built from component descriptions, and its
 * placement, fonts, events, tab order, accessible names, modal loops, close actions, posted
 * messages, exception display, registered pictures, key state, file dialog filters and main-form
 * message loop are checked. TFormSample's handlers append strings to its events vector, so a test
 * can compare the exact sequence and count of events raised. Fixture tests create the application
 * in SetUp before any widget exists. ShowModal blocks until a modal result is set, so tests that
 * act inside a modal loop schedule their steps first with a zero-delay timer through WhenModal.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/FileDialog.h"
#include "platform/base/System.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/StdCtrls.h"

namespace {
// A small dialog described the way the program's forms are.
class TFormSample : public TForm {
public:
    // All start null; the tests read them right after construction, so the constructor's
    // BuildComponents call is what points them at the created controls.
    TButton* ButtonOK = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TShape* Shape1 = nullptr;
    // Handler log in call order; tests compare whole vectors, so an extra or repeated event fails
    // them.
    std::vector<std::string> events;
    using TForm::BuildComponents;

    // The default icons give the dialog a close box; passing 0 builds one without it, which the
    // Escape and close-box test relies on.
    explicit TFormSample(TComponent* owner, unsigned icons = biSystemMenu) : TForm(owner)
    {
        SetCaption("Sample");
        SetBorderStyle(bsDialog);
        SetBorderIcons(icons);
        SetClientWidth(400);
        SetClientHeight(300);
        // A negative height is in pixels: the test on placement reads pixelSize 16 from a control
        // that takes the form's font.
        SetFont(TFont{"MS Sans Serif", -16});
        // Coordinates are relative to the named parent: CheckBox1 at (16,30) in GroupBox1 at
        // (200,10) lands at (216,40) on the form. Descriptions without a size (Label1, Image1) are
        // sized later, the label by fitting its text.
        BuildComponents({
            TComponentDesc(ButtonOK, "ButtonOK", 16, 250, 150, 35)
                .Caption("OK").Cursor(crHandPoint).OnClick(Event(&TFormSample::ButtonOKClick)),
            TComponentDesc(GroupBox1, "GroupBox1", 200, 10, 190, 120).Caption("Group"),
            TComponentDesc(CheckBox1, "CheckBox1", 16, 30, 160, 17).Parent("GroupBox1").Caption("LED x 10")
                .OnClick(Event(&TFormSample::CheckBox1Click)),
            TComponentDesc(Label1, "Label1", 16, 60).Parent("GroupBox1").Caption("Prefix Name:")
                .Font(TFont{"MS Sans Serif", -16, fsBold}),
            TComponentDesc(ComboBox1, "ComboBox1", 16, 10, 150).OnClick(Event(&TFormSample::ComboBox1Click))
                .OnChange(Event(&TFormSample::ComboBox1Change)),
            TComponentDesc(ListBox1, "ListBox1", 16, 50, 150, 100).OnClick(Event(&TFormSample::ListBox1Click))
                .OnDblClick(Event(&TFormSample::ListBox1DblClick)),
            TComponentDesc(Panel1, "Panel1", 200, 140, 100, 100),
            TComponentDesc(Image1, "Image1", 10, 10).Parent("Panel1"),
            TComponentDesc(Shape1, "Shape1", 20, 20, 30, 20).Parent("Panel1"),
        });
        // Both lists get the same three rows, so a row index means the same text in either.
        for (const char* row : {"None", "GPIO Default", "Birrock"}) {
            ComboBox1->Items()->Add(row);
            ListBox1->Items()->Add(row);
        }
        // Set before any test looks at events, which stay empty, since a choice made by code
        // raises no event.
        ComboBox1->SetItemIndex(0);
    }

    void ButtonOKClick(TObject*) { SetModalResult(mrOk); }
    void CheckBox1Click(TObject*) { events.push_back("check"); }
    // Logs the current index when the handler runs, not the signal's argument: emitting
    // activated(1) while the index is 2 logs "combo click 2".
    void ComboBox1Click(TObject*) { events.push_back("combo click " + std::to_string(ComboBox1->ItemIndex())); }
    void ComboBox1Change(TObject*) { events.push_back("combo change"); }
    void ListBox1Click(TObject*) { events.push_back("list click " + std::to_string(ListBox1->ItemIndex())); }
    void ListBox1DblClick(TObject*) { events.push_back("list dblclick"); }
};

class Forms : public ::testing::Test {
protected:
    // Widgets need an application object, so each test makes sure one exists before building a
    // form.
    void SetUp() override { EnsureApplication(); }
};

// Runs code once the next modal loop has started.
void WhenModal(std::function<void(TForm*)> code)
{
    // A zero-delay timer fires on the first pass of the next event loop; called just before
    // ShowModal, that loop is the modal one, so ActiveModalForm returns the dialog.
    QTimer::singleShot(0, [code] { code(ActiveModalForm()); });
}
}  // namespace

TEST_F(Forms, DescriptionPlacesComponentsAtExactPixels)
{
    TFormSample form(nullptr);
    EXPECT_EQ(form.ClientWidth(), 400);
    EXPECT_EQ(form.ClientHeight(), 300);
    EXPECT_EQ(form.Caption(), "Sample");
    EXPECT_EQ(form.FindComponent("ButtonOK"), form.ButtonOK);
    EXPECT_EQ(form.ButtonOK->Caption(), "OK");
    EXPECT_EQ(form.ButtonOK->Cursor(), crHandPoint);
    // Children of a group box or panel are placed relative to it.
    EXPECT_EQ(form.CheckBox1->Parent(), form.GroupBox1);
    // Widget geometry is relative to the parent widget; mapTo converts to form coordinates, adding
    // the group box's offset.
    EXPECT_EQ(form.CheckBox1->Widget()->geometry(), QRect(16, 30, 160, 17));
    EXPECT_EQ(form.CheckBox1->Widget()->mapTo(form.Widget(), QPoint(0, 0)), QPoint(216, 40));
    EXPECT_EQ(form.ButtonOK->Widget()->geometry(), QRect(16, 250, 150, 35));
    EXPECT_EQ(form.ComboBox1->Width(), 150);
    // Fonts: the form's by default, the label's own bold one; 16-pixel height.
    EXPECT_EQ(form.ButtonOK->Widget()->font().pixelSize(), 16);
    EXPECT_TRUE(form.Label1->Widget()->font().bold());
    EXPECT_FALSE(form.CheckBox1->Widget()->font().bold());
    // Label1 was described without a width, so a positive width shows it was fitted to its
    // caption.
    EXPECT_GT(form.Label1->Width(), 0);  // fitted to its text
}

TEST_F(Forms, ComboBoxRaisesEventsOnlyForTheUsersChoice)
{
    TFormSample form(nullptr);
    form.Show();
    // A change made by code must not raise Click or Change.
    form.ComboBox1->SetItemIndex(2);
    EXPECT_TRUE(form.events.empty());
    // Emitting the signal directly stands for a pick from the open list without driving the popup;
    // Click is expected before Change.
    emit static_cast<QComboBox*>(form.ComboBox1->Widget())->activated(1);  // what a user's pick sends
    EXPECT_EQ(form.events, (std::vector<std::string>{"combo click 2", "combo change"}));
    form.ComboBox1->SetDropDownCount(8);
    EXPECT_EQ(static_cast<QComboBox*>(form.ComboBox1->Widget())->maxVisibleItems(), 8);
}

// The Tab key walks a parent's controls in their tab order: the order they
// were placed in, until a control is given another place.
TEST_F(Forms, TabOrderAmongTheControlsOfAParent)
{
    TFormSample form(nullptr);
    TEdit* edits[3] = {};
    // BuildComponents is made public by the using-declaration, so more controls can be added to an
    // existing parent after construction. The three edits are placed top-down in reverse, yet take
    // tab orders 1, 2, 3 after CheckBox1's 0 by placement order alone.
    form.BuildComponents({
        TComponentDesc(edits[0], "Edit0", 16, 80, 100, 24).Parent("GroupBox1"),
        TComponentDesc(edits[1], "Edit1", 16, 40, 100, 24).Parent("GroupBox1"),
        TComponentDesc(edits[2], "Edit2", 16, 10, 100, 24).Parent("GroupBox1"),
    });
    auto order = [&] {
        return std::vector<int>{form.CheckBox1->TabOrder(), edits[0]->TabOrder(), edits[1]->TabOrder(),
                                edits[2]->TabOrder()};
    };
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(form.Label1->TabOrder(), -1);  // a label takes no focus
    // Tab orders are counted per parent: ButtonOK is the first control described directly on the
    // form.
    EXPECT_EQ(form.ButtonOK->TabOrder(), 0);  // among the form's own controls

    // Moving Edit2 to 0 shifts the others up (CheckBox1 1, Edit0 2, Edit1 3); then 9 is clamped to
    // the last place 3 and the rest shift down, giving {3,1,2,0}.
    edits[2]->SetTabOrder(0);
    form.CheckBox1->SetTabOrder(9);  // past the end: the last place
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2, 0}));
    // The focus moves along the same order.
    EXPECT_EQ(edits[2]->Widget()->nextInFocusChain(), edits[0]->Widget());
    EXPECT_EQ(edits[1]->Widget()->nextInFocusChain(), form.CheckBox1->Widget());
}

TEST_F(Forms, ListBoxClicksOnKeysAndDoubleClicks)
{
    TFormSample form(nullptr);
    form.Show();
    // The row height is applied to the Qt list, as the next row-rect check shows.
    form.ListBox1->SetItemHeight(20);
    form.ListBox1->SetItemIndex(0);
    EXPECT_TRUE(form.events.empty());
    auto* list = static_cast<QListWidget*>(form.ListBox1->Widget());
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 20);
    list->setFocus();
    // A keyboard move to row 1 counts as a click and logs the new index.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form.events, (std::vector<std::string>{"list click 1"}));
    form.events.clear();
    // A double click may also log a click first, so only the last event and the new index are
    // checked.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    ASSERT_FALSE(form.events.empty());
    EXPECT_EQ(form.events.back(), "list dblclick");
    EXPECT_EQ(form.ListBox1->ItemIndex(), 2);
}

TEST_F(Forms, CheckBoxStateByCodeRaisesClickWhenItChanges)
{
    TFormSample form(nullptr);
    // The second call changes nothing, so exactly one "check" is expected.
    form.CheckBox1->SetChecked(true);
    form.CheckBox1->SetChecked(true);
    EXPECT_EQ(form.events, (std::vector<std::string>{"check"}));
}

// Whatever way the user has to tick a box (the mouse, the Space key, an
// assistive tool's toggle action), OnClick comes once per change.
TEST_F(Forms, CheckBoxRaisesClickOnceForEveryWayTheUserTicksIt)
{
    TFormSample form(nullptr);
    form.Show();
    auto* box = static_cast<QCheckBox*>(form.CheckBox1->Widget());
    // Each way is run twice, tick then untick, so every way starts from an unticked box.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"mouse", [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }},
        {"Space key", [&] { box->setFocus(); QTest::keyClick(box, Qt::Key_Space); }},
        {"assistive toggle", [&] {
             // A fatal assertion inside the lambda returns only from the lambda; the failure is
             // still recorded for the test.
             QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
             ASSERT_NE(accessible, nullptr);
             ASSERT_NE(accessible->actionInterface(), nullptr);
             accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
    };
    for (const auto& [way, tick] : ways) {
        // Failures are labelled with the way that was used.
        SCOPED_TRACE(way);
        for (bool ticked : {true, false}) {
            form.events.clear();
            tick();
            EXPECT_EQ(form.CheckBox1->Checked(), ticked);
            EXPECT_EQ(form.events, (std::vector<std::string>{"check"}));
        }
    }
}

// An edit is read out under the captions of the labels that name it, in
// step with them, not under its group box's title.
TEST_F(Forms, EditIsNamedAfterItsLabels)
{
    // Adds a title label and two edits to GroupBox1 after the sample form's own controls.
    struct TFormEdits : TFormSample {
        TLabel* Title = nullptr;
        TEdit* Edit1 = nullptr;
        TEdit* Edit2 = nullptr;
        TFormEdits() : TFormSample(nullptr)
        {
            BuildComponents({
                TComponentDesc(Title, "Title", 16, 90).Parent("GroupBox1").Caption("GPIO-0 Header"),
                TComponentDesc(Edit1, "Edit1", 16, 80, 100, 21).Parent("GroupBox1"),
                TComponentDesc(Edit2, "Edit2", 16, 100, 100, 21).Parent("GroupBox1"),
            });
        }
    } form;
    TLabel* title = form.Title;
    TEdit* edit = form.Edit1;
    TEdit* unnamed = form.Edit2;
    // The name joins the captions with a space, with the trailing colon of "Prefix Name:" dropped.
    NameAfterLabels(edit, {title, form.Label1});
    auto name = [](TControl* control) {
        return QAccessible::queryAccessibleInterface(control->Widget())->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name(edit), "GPIO-0 Header Prefix Name");
    // The name follows later caption changes of the labels.
    title->SetCaption("GPIO-1 Header");
    EXPECT_EQ(name(edit), "GPIO-1 Header Prefix Name");
    // An empty caption drops its part with no leading space.
    title->SetCaption("");
    EXPECT_EQ(name(edit), "Prefix Name");
    // Naming again replaces the earlier list, so the title's caption no longer counts.
    NameAfterLabels(edit, {form.Label1});  // named again: the first naming is gone
    title->SetCaption("GPIO-0 Header");
    EXPECT_EQ(name(edit), "Prefix Name");
    EXPECT_EQ(static_cast<QLabel*>(form.Label1->Widget())->buddy(), edit->Widget());
    // A label deleted before the edit leaves its part out.
    NameAfterLabels(unnamed, {title});
    delete title;
    EXPECT_NO_THROW(form.Label1->SetCaption("Prefix:"));
    EXPECT_EQ(name(edit), "Prefix");
}

TEST_F(Forms, ShowModalEndsWithTheModalResult)
{
    TFormSample form(nullptr);
    // ButtonOKClick sets mrOk, which ends the modal loop and hides the form.
    WhenModal([](TForm* modal) { static_cast<TFormSample*>(modal)->ButtonOK->Click(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.Widget()->isVisible());

    // Closing a dialog that has a close box cancels it.
    WhenModal([](TForm* modal) { QCloseEvent close; QCoreApplication::sendEvent(modal->Widget(), &close); });
    // The close event stands for the close box; with biSystemMenu it ends the loop with mrCancel.
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST_F(Forms, DialogWithoutCloseBoxIgnoresEscapeAndCloseBox)
{
    // No border icons: no close box.
    TFormSample form(nullptr, 0);
    std::vector<int> stillOpen;
    WhenModal([&](TForm* modal) {
        // Escape and the close event both go to the dialog; processEvents lets anything they
        // queued run before the check.
        QTest::keyClick(modal->Widget(), Qt::Key_Escape);
        QCloseEvent close;
        QCoreApplication::sendEvent(modal->Widget(), &close);
        QCoreApplication::processEvents();
        // A vector of int records the bool, so the expectation can be written as {1}.
        stillOpen.push_back(ActiveModalForm() == modal && modal->Widget()->isVisible());
        static_cast<TFormSample*>(modal)->ButtonOK->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(stillOpen, std::vector<int>{1});
}

TEST_F(Forms, OnCloseChoosesTheCloseAction)
{
    TFormSample form(nullptr);
    int closes = 0;
    TCloseAction next = caNone;
    // Each close starts with caHide as the proposed action; the handler replaces it, first with
    // caNone, which keeps the form open.
    form.OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        EXPECT_EQ(action, caHide);
        action = next;
    };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Widget()->isVisible());
    next = caHide;
    form.Close();
    EXPECT_FALSE(form.Widget()->isVisible());
    EXPECT_EQ(closes, 2);
}

TEST_F(Forms, FormShownInsideAnotherForm)
{
    TFormSample host(nullptr);
    // Made a borderless child widget of the host after being shown, so it stops being a window and
    // its geometry becomes host-relative.
    auto* page = new TFormSample(&host);  // owned: deleted with the host
    page->SetBorderStyle(bsNone);
    page->SetClientWidth(120);
    page->SetClientHeight(80);
    page->Show();
    page->SetParent(&host);
    page->SetLeft(0);
    page->SetTop(0);
    EXPECT_FALSE(page->Widget()->isWindow());
    EXPECT_EQ(page->Widget()->parentWidget(), host.Widget());
    EXPECT_EQ(page->Widget()->geometry(), QRect(0, 0, 120, 80));
    EXPECT_EQ(page->Width(), 120);
}

namespace {
// Logs every message number reaching WndProc before the base class handles it.
class TFormPoster : public TForm {
public:
    std::vector<std::string> log;
    using TForm::TForm;
    void WndProc(TMessage& message) override
    {
        log.push_back("message " + std::to_string(message.Msg));
        TForm::WndProc(message);
    }
};
}  // namespace

TEST_F(Forms, PostedMessageArrivesAfterThePostingHandlerReturned)
{
    TFormPoster form(nullptr);
    TButton* button = new TButton(&form);
    button->SetParent(&form);
    button->OnClick = [&](TObject*) {
        form.log.push_back("handler starts");
        // The message is queued, not sent: it reaches WndProc only in ProcessMessages, after the
        // handler and the caller have returned. WM_USER is 0x400, so WM_USER + 1 is logged as
        // 1025.
        PostMessage(form.Handle(), WM_USER + 1, 0, 0);
        form.log.push_back("handler ends");
    };
    button->Click();
    form.log.push_back("returned");
    Application->ProcessMessages();
    EXPECT_EQ(form.log, (std::vector<std::string>{"handler starts", "handler ends", "returned", "message 1025"}));
}

TEST_F(Forms, MessageForADeletedFormIsDropped)
{
    auto* form = new TFormPoster(nullptr);
    // The form is deleted with a message still queued for its handle; the test passes if
    // processing does not crash.
    PostMessage(form->Handle(), WM_USER + 1, 0, 0);
    delete form;
    Application->ProcessMessages();  // must not touch the deleted form
    SUCCEED();
}

TEST_F(Forms, ExceptionsFromHandlersGoToTheExceptionDisplay)
{
    // The script records dialogs instead of showing them; Click catches exceptions from the
    // handler and passes them to the exception display.
    ScopedDialogScript script;
    TButton button(nullptr);
    button.OnClick = [](TObject*) { throw EFileError("Cannot create file x.qsf"); };
    button.Click();
    button.OnClick = [](TObject*) { throw std::runtime_error("not the class library's"); };
    // An exception that is not the class library's is still displayed, with empty text, as the log
    // checks show.
    button.Click();
    ASSERT_EQ(script.Log().size(), 2u);
    EXPECT_EQ(script.Log()[0].kind, ScriptedDialogs::Shown::ExceptionDisplay);
    EXPECT_EQ(script.Log()[0].text, "Cannot create file x.qsf");
    EXPECT_EQ(script.Log()[1].text, "");
}

TEST_F(Forms, PicturesByResourceNameIgnoreCase)
{
    // Registered names are looked up without regard to case, so the lowercase load below finds
    // this drawing.
    RegisterPicture("Drawn_Test_BITMAP", [] {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        return image;
    });
    TBitmap bitmap;
    bitmap.LoadFromResourceName("drawn_test_bitmap");
    EXPECT_EQ(bitmap.Width(), 4);
    // The embedded bitmap is 3 by 2 with a red top-left pixel, as the checks below show.
    bitmap.LoadFromResourceName("TEST_TILE");  // an embedded bitmap file
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.Image().pixelColor(0, 0), QColor(Qt::red));
    // An unknown name throws EResNotFound and leaves the bitmap's previous picture in place.
    EXPECT_THROW(bitmap.LoadFromResourceName("NO_SUCH_BITMAP"), EResNotFound);
    EXPECT_EQ(bitmap.Width(), 3);  // the previous picture stays
}

// A drawn picture is drawn on first use and kept; registering its name again
// draws the new one.
TEST_F(Forms, DrawnPicturesAreDrawnOnceOnFirstUse)
{
    // Static so the inner lambda can count draws without capturing it.
    static int drawn = 0;
    auto draw = [](int width) {
        return [width] {
            ++drawn;
            QImage image(width, 2, QImage::Format_RGB32);
            image.fill(Qt::green);
            return image;
        };
    };
    // Reset because a static keeps its value when the test is run again.
    drawn = 0;
    RegisterPicture("Once_Test_BITMAP", draw(5));
    EXPECT_EQ(drawn, 0);
    TBitmap first, second;
    // Two loads under different spellings draw once: the drawing is kept after first use.
    first.LoadFromResourceName("ONCE_TEST_BITMAP");
    second.LoadFromResourceName("once_test_bitmap");
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(second.Width(), 5);
    // Registering the name again replaces the drawing; the next load draws width 7, while the
    // first bitmap keeps its width-5 copy.
    RegisterPicture("ONCE_TEST_BITMAP", draw(7));
    second.LoadFromResourceName("ONCE_TEST_BITMAP");
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(second.Width(), 7);
    EXPECT_EQ(first.Width(), 5);
}

TEST_F(Forms, ImageSizesToItsPictureAndShapeFramesOverIt)
{
    TFormSample form(nullptr);
    // AutoSize takes the picture's 60 by 50 size; Transparent keys out the colour of its
    // bottom-left pixel.
    form.Image1->SetAutoSize(true);
    form.Image1->SetTransparent(true);
    RegisterPicture("Frame_Test_BITMAP", [] {
        QImage image(60, 50, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.setPixelColor(0, 49, Qt::white);  // bottom-left: the transparent colour
        return image;
    });
    form.Image1->Picture()->Bitmap()->LoadFromResourceName("FRAME_TEST_BITMAP");
    EXPECT_EQ(form.Image1->Width(), 60);
    EXPECT_EQ(form.Image1->Height(), 50);
    // A 3-pixel yellow pen and a clear brush: the shape at (20,20) in the panel frames the picture
    // without covering it, so x 21 is on the left edge and (35,30) shows the blue inside.
    form.Shape1->SetPen(TPen{clYellow, 3});
    form.Shape1->SetBrush(TBrush{clWhite, bsClear});
    form.Show();
    QImage shot = form.Panel1->Widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(21, 30), QColor(Qt::yellow));  // the frame's left edge
    EXPECT_EQ(shot.pixelColor(35, 30), QColor(Qt::blue));  // inside: the picture
    // Image1 sits at (10,10), so its bottom-left pixel (0,49) is panel pixel (10,59).
    EXPECT_NE(shot.pixelColor(10, 59), QColor(Qt::white));  // transparent pixel
}

// A transparent picture comes premultiplied, the format pixmaps show without
// another copy; the key and the kept colours are the same for every source
// format, half-transparent pixels included.
TEST(TransparentPictures, KeyedOnceIntoTheFormPixmapsShow)
{
    // The bottom-left pixel (0,1) sets the key; (2,0) is white too, so it must become transparent
    // as well.
    QImage opaque(4, 2, QImage::Format_RGB32);
    opaque.fill(QColor(10, 200, 30));
    opaque.setPixelColor(0, 1, Qt::white);  // bottom-left: the key
    opaque.setPixelColor(2, 0, Qt::white);
    QImage halfTransparent = opaque.convertToFormat(QImage::Format_ARGB32);
    halfTransparent.setPixelColor(3, 0, QColor(200, 100, 50, 128));
    // Four source formats: opaque, straight alpha, indexed and already premultiplied.
    for (const QImage& source : {opaque, halfTransparent, opaque.convertToFormat(QImage::Format_Indexed8),
                                 halfTransparent.convertToFormat(QImage::Format_ARGB32_Premultiplied)}) {
        SCOPED_TRACE(source.format());
        const QImage keyed = TransparentByBottomLeft(source);
        EXPECT_EQ(keyed.format(), QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(keyed.size(), source.size());
        // A fully transparent premultiplied pixel is all zero bits.
        EXPECT_EQ(keyed.pixel(0, 1), 0u);
        EXPECT_EQ(keyed.pixel(2, 0), 0u);
        EXPECT_EQ(keyed.pixelColor(1, 1), QColor(10, 200, 30));
        if (source.hasAlphaChannel()) {
            // Premultiplying at alpha 128 and reading back rounds the red, so 2 units of slack are
            // allowed.
            EXPECT_NEAR(keyed.pixelColor(3, 0).red(), 200, 2);
        }
    }
    // A null image comes back null.
    EXPECT_TRUE(TransparentByBottomLeft(QImage()).isNull());
}

TEST_F(Forms, LeftControlKeyIsToldFromTheRightOne)
{
    TFormSample form(nullptr);
    form.Show();
    auto send = [&](QEvent::Type type, quint32 keysym) {
        // The native virtual key carries the keysym, the only thing telling left from right Ctrl
        // here.
        QKeyEvent event(type, Qt::Key_Control, Qt::NoModifier, 0, keysym, 0);
        QCoreApplication::sendEvent(form.Widget(), &event);
    };
    send(QEvent::KeyPress, 0xffe4);  // right Ctrl
    // GetKeyState is negative while a key is down and zero or positive when up.
    EXPECT_GE(GetKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
    send(QEvent::KeyPress, 0xffe3);  // left Ctrl
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    send(QEvent::KeyRelease, 0xffe3);
    send(QEvent::KeyRelease, 0xffe4);
    EXPECT_GE(GetKeyState(VK_LCONTROL), 0);
    EXPECT_GE(GetKeyState(VK_RCONTROL), 0);
}

TEST(FileDialogs, FiltersMatchWithoutRegardToCase)
{
    // Pattern halves are rewritten as letter classes so matching ignores case; the rewritten
    // pattern replaces the one in the description's parentheses, and two pairs give two filters.
    QStringList filters = QtNameFilters("Board Configuration Files (*.cfg)|*.CFG|All (*.*)|*.*");
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0], "Board Configuration Files (*.[cC][fF][gG])");
    QRegularExpression re(QRegularExpression::wildcardToRegularExpression("*.[cC][fF][gG]"));
    for (const char* name : {"default.cfg", "A.CFG", "b.Cfg"})
        EXPECT_TRUE(re.match(name).hasMatch()) << name;
    EXPECT_FALSE(re.match("x.qpf").hasMatch());
}

TEST(FileDialogs, ExecuteGoesThroughTheSeam)
{
    // The script answers the next file dialog with the path given to AnswerFile and logs the
    // request it was shown.
    ScopedDialogScript script;
    TSaveDialog dialog;
    dialog.InitialDir = "/tmp/CodeGenerated/";
    dialog.Filter = "Quartus Project File (*.qpf)|*.QPF";
    dialog.DefaultExt = "qpf";
    dialog.FileName = "TRESSOLIN.qpf";
    script.AnswerFile("/tmp/x/MY.qpf");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/x/MY.qpf");
    const FileDialogRequest& shown = script.Log()[0].file;
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.initialDir, "/tmp/CodeGenerated/");
    EXPECT_EQ(shown.fileName, "TRESSOLIN.qpf");
    EXPECT_EQ(shown.defaultExt, "qpf");
    // With no scripted answer the dialog counts as cancelled and Execute returns false.
    EXPECT_FALSE(TOpenDialog().Execute());  // unscripted: cancelled
}

TEST_F(Forms, ClosingTheMainFormEndsTheMessageLoop)
{
    TFormSample* main = nullptr;
    // CreateForm fills the pointer, and this form becomes the application's main form.
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    int closes = 0;
    main->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    QTimer::singleShot(0, [main] {
        QCloseEvent close;  // the close box
        QCoreApplication::sendEvent(main->Widget(), &close);
    });
    // The queued close event ends Run once the loop starts; OnClose runs exactly once.
    Application->Run();  // returns once the main form has closed
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(closes, 1);
    // Deleting the main form clears MainForm.
    delete main;
    EXPECT_EQ(Application->MainForm(), nullptr);
}
