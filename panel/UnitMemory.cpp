/*
 * Runs the Memory page: the user writes and reads single 16-bit words of the board's SDRAM, and
 * moves ranges between the SDRAM and a file, either as raw binary or as hex text. Clicks on the
 * drawn bitmap buttons and on the hidden buttons lead to the same four actions. Each action parses
 * the hex edits, asks for a file where needed, and moves the range through Transfer in about
 * twenty chunks under a progress window while the main window is held. The edits count in words,
 * while the board calls take byte addresses, twice the word address. The board pointer is set only
 * between Activate and Deactivate, and the controls stay disabled while there is no open board.
 */
#include "panel/UnitMemory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <random>

#include "panel/BitmapManager.h"
#include "panel/Buttonmanager.h"
#include "panel/UnitMain.h"
#include "panel/Unitprogress.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "platform/base/Text.h"

namespace {
// Field colour of the memory-type list, set through SetFieldColor in InitUi.
constexpr TColor kComboColor = 0x404040;
// The list has one item, at index 0, and MemoryTypeCode asserts that it is the one selected.
constexpr int kSdramIndex = 0;
// Dialog filter as pairs of description and pattern separated by '|': all files, then ".hex"
// files.
const char* const kFileFilter = "All files (*.*)|*.*|Hex files (*.HEX)|*.hex";
const char* const kInvalidHex = "invalid hex file.";
// Transfers move about a twentieth of the range per step.
constexpr uint64_t kSteps = 20;
// Files are read and written in blocks of this many bytes of data.
constexpr uint64_t kFileBlock = 1 << 20;

// Registration runs during static initialisation. Holding the result in a constant lets the call
// stand at namespace scope.
const bool memoryPageRegistered =
    RegisterPage(PAGE_MEMORY, [](TComponent* Owner) -> TFormPage* { return new TFormMemory(Owner); });

// Case-insensitive: "dump.Hex" gives ".HEX" and counts as hex text, and every other extension
// counts as raw binary.
bool IsHexFile(const std::string& fileName) { return UpperCase(ExtractFileExt(fileName)) == ".HEX"; }

// Reads up to count bytes; returns how many arrived.
uint64_t ReadAll(int fd, void* dest, uint64_t count)
{
    // A read of 0 bytes (end of file) or any error other than EINTR ends the loop early, so a
    // return below count means a short file or a failed read. Interrupted reads are retried.
    uint64_t done = 0;
    while (done < count) {
        ssize_t got = ::read(fd, static_cast<char*>(dest) + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<uint64_t>(got);
    }
    return done;
}

// Writes all count bytes, retrying on EINTR. Any other error, or a write that moves nothing, gives
// false, and how much had already been written is not reported.
bool WriteAll(int fd, const void* source, uint64_t count)
{
    uint64_t done = 0;
    while (done < count) {
        ssize_t put = ::write(fd, static_cast<const char*>(source) + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<uint64_t>(put);
    }
    return true;
}

// Creates a new file "<prefix>XXXXXX" (six random letters and digits) in the
// folder dir, readable and writable by the owner only; O_EXCL makes sure it
// is a new file and never the target of a link. Returns its descriptor and
// name, or -1.
int CreateTemporaryFile(int dir, std::string& name)
{
    static const char prefix[] = ".tapdeck-";
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded once, on the first call, and shared by all later calls.
    static std::mt19937 generator{std::random_device{}()};
    // sizeof counts the terminating zero, so the last index that can be picked is sizeof letters -
    // 2, that is 61, and the terminator is never chosen.
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 6; ++i)
            name += letters[pick(generator)];
        int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name clash (EEXIST) leads to a new random name. Any other error returns -1 at
        // once, with errno left as the open call set it.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Buffers of a whole range may be large: a failed allocation gives nullptr.
std::unique_ptr<uint8_t[]> Allocate(uint64_t count)
{
    // Guards the conversion to the size_t that new[] takes, which matters where size_t is narrower
    // than 64 bits.
    if (count > SIZE_MAX - 1)
        return nullptr;
    // A count of 0 still gets a one-byte buffer, so that a null pointer always means the
    // allocation failed.
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[count ? count : 1]);
}

// Built once, on the first call to Hex(). pairs gives the two uppercase digits of each byte value,
// for example 0xAB to 'A','B', and digit maps each character code to its value, accepting both
// cases of A to F.
struct HexTables {
    char pairs[256][2];
    uint8_t digit[256];  // 0xFF: no hexadecimal digit
    HexTables()
    {
        const char* digits = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            pairs[b][0] = digits[b >> 4];
            pairs[b][1] = digits[b & 15];
            digit[b] = 0xFF;
        }
        for (int d = 0; d < 10; ++d)
            digit['0' + d] = static_cast<uint8_t>(d);
        for (int d = 0; d < 6; ++d) {
            digit['A' + d] = static_cast<uint8_t>(10 + d);
            digit['a' + d] = static_cast<uint8_t>(10 + d);
        }
    }
};
const HexTables& Hex()
{
    static const HexTables tables;
    return tables;
}

TFont LabelFont(int points, TColor color) { return TFont{"Arial", -FontHeightOfSize(points), 0, color}; }

// The colour of an edit's or a list's field (and of the list's button face).
void SetFieldColor(TControl* control, TColor color)
{
    control->SetColor(color);
    QPalette palette = control->Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    palette.setColor(QPalette::Button, ToQColor(color));
    control->Widget()->setPalette(palette);
}
}  // namespace

// Writes exactly 2 * count characters with no terminator, so dest must have room for them. For
// example, {0x12, 0xAB} gives "12AB".
void HexEncode(char* dest, const uint8_t* source, size_t count)
{
    const HexTables& hex = Hex();
    for (size_t i = 0; i < count; ++i) {
        dest[2 * i] = hex.pairs[source[i]][0];
        dest[2 * i + 1] = hex.pairs[source[i]][1];
    }
}

// Reads 2 * count characters and fills count bytes. It stops at the first pair that has a
// non-digit, which leaves the bytes decoded before it in place.
bool HexDecode(uint8_t* dest, const char* source, size_t count)
{
    const HexTables& hex = Hex();
    const auto* text = reinterpret_cast<const uint8_t*>(source);
    for (size_t i = 0; i < count; ++i) {
        uint8_t high = hex.digit[text[2 * i]];
        uint8_t low = hex.digit[text[2 * i + 1]];
        // Valid digit values are 0 to 15, so a high nibble in either value can only come from the
        // 0xFF marker for a non-digit. For example, "3a" gives 0x3A and "3g" gives false.
        if ((high | low) & 0xF0)
            return false;
        dest[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

// Clicks on the two labels beside the check boxes.
class TFormMemory::LabelClicks : public QObject {
public:
    explicit LabelClicks(TFormMemory* form) : m_form(form) {}

protected:
    // Installed only on the two labels. It makes them act like the text of their check boxes,
    // which on its own is a separate widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // A release that happens after the pointer has been dragged off the label does not count
        // as a click, and the event is passed on.
        if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint()))
            return false;
        if (watched == m_form->LabelFileLength->Widget())
            CallEvent([this] { m_form->LabelFileLengthClick(m_form->LabelFileLength); });
        else if (watched == m_form->LabelEntireMemory->Widget())
            CallEvent([this] { m_form->LabelEntireMemoryClick(m_form->LabelEntireMemory); });
        // The release is consumed, so the label does no further handling of it.
        return true;
    }

private:
    TFormMemory* m_form;
};

// -------------------------------------------------------------- construction

TFormMemory::TFormMemory(TComponent* Owner) : TFormPage(Owner)
{
    SetCaption("Memory");
    // The list's OnClick runs ComboBoxMemTypeChange and its OnChange runs ComboBoxMemTypeSelect.
    // Both of them refresh the erase button and the test area.
    BuildComponents({
        TComponentDesc(LabelType, "LabelType", 16, 16).Caption("Memory Type"),
        TComponentDesc(ComboBoxMemType, "ComboBoxMemType", 102, 12, 238, 22).Cursor(crHandPoint)
            .OnClick(Event(&TFormMemory::ComboBoxMemTypeChange))
            .OnChange(Event(&TFormMemory::ComboBoxMemTypeSelect)),
        TComponentDesc(LabelRandomAccess, "LabelRandomAccess", 16, 41).Caption("Random Access"),
        TComponentDesc(LabelMemRdmAddr, "LabelMemRdmAddr", 16, 62).Caption("Address: "),
        TComponentDesc(EditMemRdmAddr, "EditMemRdmAddr", 62, 59, 72, 24),
        TComponentDesc(LabelMemRdmWrite, "LabelMemRdmWrite", 145, 64).Caption("wDATA:"),
        TComponentDesc(EditMemRdmWrite, "EditMemRdmWrite", 187, 59, 64, 24),
        TComponentDesc(LabelMemRdmRead, "LabelMemRdmRead", 265, 64).Caption("rDATA: "),
        TComponentDesc(EditMemRdmRead, "EditMemRdmRead", 305, 59, 64, 24),
        TComponentDesc(ButtonMemRdmErase, "ButtonMemRdmErase", 13, 89).Caption("Erase"),
        TComponentDesc(ButtonMemoryRandomWrite, "ButtonMemoryRandomWrite", 189, 89).Caption("Write")
            .OnClick(Event(&TFormMemory::ButtonMemoryRandomWriteClick)),
        TComponentDesc(ButtonMemoryRandomRead, "ButtonMemoryRandomRead", 306, 89).Caption("Read")
            .OnClick(Event(&TFormMemory::ButtonMemoryRandomReadClick)),
        TComponentDesc(LabelSeqWrite, "LabelSeqWrite", 16, 114).Caption("Sequential Write"),
        TComponentDesc(LabelMemWriteAddr, "LabelMemWriteAddr", 16, 135).Caption("Address: "),
        TComponentDesc(EditMemWriteAddr, "EditMemWriteAddr", 62, 132, 72, 24),
        TComponentDesc(LabelMemWriteLen, "LabelMemWriteLen", 148, 137).Caption("Length:"),
        TComponentDesc(EditMemWriteLen, "EditMemWriteLen", 187, 132, 66, 24),
        TComponentDesc(CheckBoxMemWriteFileLen, "CheckBoxMemWriteFileLen", 275, 134, 16, 16)
            .OnClick(Event(&TFormMemory::CheckBoxMemWriteFileLenClick)),
        TComponentDesc(LabelFileLength, "LabelFileLength", 295, 135).Caption("File Length").Cursor(crHandPoint),
        TComponentDesc(ButtonMemWrite2FMem, "ButtonMemWrite2FMem", 187, 162).Caption("Write a File to Memory")
            .OnClick(Event(&TFormMemory::ButtonMemWrite2FMemClick)),
        TComponentDesc(LabelSeqRead, "LabelSeqRead", 16, 185).Caption("Sequential Read"),
        TComponentDesc(LabelMemReadAddr, "LabelMemReadAddr", 16, 206).Caption("Address: "),
        TComponentDesc(EditMemReadAddr, "EditMemReadAddr", 62, 203, 72, 24),
        TComponentDesc(LabelMemReadLen, "LabelMemReadLen", 147, 207).Caption("Length:"),
        TComponentDesc(EditMemReadLen, "EditMemReadLen", 187, 203, 66, 24),
        TComponentDesc(CheckBoxMemReadEntireMem, "CheckBoxMemReadEntireMem", 275, 208, 16, 16)
            .OnClick(Event(&TFormMemory::CheckBoxMemReadEntireMemClick)),
        TComponentDesc(LabelEntireMemory, "LabelEntireMemory", 295, 209).Caption("Entire Memory").Cursor(crHandPoint),
        TComponentDesc(ButtonMemRead2File, "ButtonMemRead2File", 187, 236).Caption("Load Memory Content to a File")
            .OnClick(Event(&TFormMemory::ButtonMemRead2FileClick)),
    });
    OpenDialog = new TOpenDialog;
    SaveDialog = new TSaveDialog;
    EditMemRdmAddr->SetText("00000000");
    EditMemRdmAddr->SetMaxLength(8);
    EditMemRdmWrite->SetText("0000");
    EditMemRdmWrite->SetMaxLength(4);
    EditMemRdmRead->SetText("0000");
    EditMemRdmRead->SetMaxLength(4);
    // The rDATA field only shows results, as white text on black.
    static_cast<QLineEdit*>(EditMemRdmRead->Widget())->setReadOnly(true);
    EditMemRdmRead->SetFont(TFont{"Arial", EditMemRdmRead->Font().Height, 0, clWhite});
    SetFieldColor(EditMemRdmRead, clBlack);
    EditMemWriteAddr->SetText("00000000");
    EditMemWriteLen->SetText("0");
    EditMemReadAddr->SetText("00000000");
    EditMemReadLen->SetText("0");
    NameAfterLabels(EditMemRdmAddr, {LabelRandomAccess, LabelMemRdmAddr});
    NameAfterLabels(EditMemRdmWrite, {LabelRandomAccess, LabelMemRdmWrite});
    NameAfterLabels(EditMemRdmRead, {LabelRandomAccess, LabelMemRdmRead});
    NameAfterLabels(EditMemWriteAddr, {LabelSeqWrite, LabelMemWriteAddr});
    NameAfterLabels(EditMemWriteLen, {LabelSeqWrite, LabelMemWriteLen});
    NameAfterLabels(EditMemReadAddr, {LabelSeqRead, LabelMemReadAddr});
    NameAfterLabels(EditMemReadLen, {LabelSeqRead, LabelMemReadLen});
    // The filter object is owned by this form and deleted in the destructor.
    m_pLabelClicks = new LabelClicks(this);
    LabelFileLength->Widget()->installEventFilter(m_pLabelClicks);
    LabelEntireMemory->Widget()->installEventFilter(m_pLabelClicks);

    OnPaint = Event(&TFormMemory::FormPaint);
    MouseEvents(&TFormMemory::FormMouseDown, &TFormMemory::FormMouseMove, &TFormMemory::FormMouseUp);
    // Must come before InitUi, which reads m_MemoryInfo.dwSize to build the list item.
    InitMemoryInfo(&m_MemoryInfo);
    InitUi();
    // Must follow InitUi, which creates m_pButtons. The page stays disabled until Activate hands
    // it an open board.
    EnableControls(false);
}

TFormMemory::~TFormMemory()
{
    // The filters are removed before the object is deleted, so the labels are never left pointing
    // at a freed filter.
    LabelFileLength->Widget()->removeEventFilter(m_pLabelClicks);
    LabelEntireMemory->Widget()->removeEventFilter(m_pLabelClicks);
    delete m_pLabelClicks;
    delete m_pBitmaps;
    delete m_pButtons;
    delete OpenDialog;
    delete SaveDialog;
}

void TFormMemory::InitUi()
{
    m_pBitmaps = MakePageBitmaps("MEMORY_DLG_BK");

    for (TLabel* title : {LabelType, LabelRandomAccess, LabelSeqWrite, LabelSeqRead})
        title->SetFont(LabelFont(10, kPageCaptionColor));
    for (TLabel* label : {LabelMemRdmAddr, LabelMemRdmWrite, LabelMemRdmRead, LabelMemWriteAddr, LabelMemWriteLen,
                          LabelMemReadAddr, LabelMemReadLen, LabelFileLength, LabelEntireMemory})
        label->SetFont(LabelFont(8, clWhite));

    // The standard buttons stay hidden. They give the drawn buttons their positions, and they keep
    // enabled states that mirror those of the drawn buttons.
    for (TButton* button :
         {ButtonMemRdmErase, ButtonMemoryRandomWrite, ButtonMemoryRandomRead, ButtonMemWrite2FMem, ButtonMemRead2File})
        button->Hide();
    m_pButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_PUSH);
    auto add = [this](int id, const char* caption, const char* bitmap, const TButton* place) {
        m_pButtons->Add(id, caption, bitmap, place->Left(), place->Top());
    };
    add(MEM_BUTTON_READ, "Read", "NORMAL_BTN", ButtonMemoryRandomRead);
    add(MEM_BUTTON_WRITE, "Write", "NORMAL_BTN", ButtonMemoryRandomWrite);
    add(MEM_BUTTON_ERASE, "Erase", "MIDDLE_BTN", ButtonMemRdmErase);
    add(MEM_BUTTON_FILE_TO_MEMORY, "Write a File to Memory", "LONG_BTN", ButtonMemWrite2FMem);
    add(MEM_BUTTON_MEMORY_TO_FILE, "Load Memory Content to a File", "LONG_BTN", ButtonMemRead2File);

    // One item per memory type: its name, size in words and in bytes.
    ComboBoxMemType->Items()->Clear();
    ComboBoxMemType->SetFont(LabelFont(9, clWhite));
    SetFieldColor(ComboBoxMemType, kComboColor);
    using ull = unsigned long long;
    // The size shown in the list item is picked by range. For example, 0x2000000 bytes is
    // 0x1000000 words, and 0x2000000 >> 20 gives "(1000000h WORDS, 32 MB)".
    ull bytes = m_MemoryInfo.dwSize;
    std::string name = MemoryTypeName(MEM_SDRAM);
    std::string item;
    if (bytes < 0x400)
        item = Format("%s (%llXh WORDS, %llu Bytes)", name.c_str(), bytes / 2, bytes);
    else if (bytes < 0x100000)
        item = Format("%s (%llXh WORDS, %llu KB)", name.c_str(), bytes / 2, bytes >> 10);
    else if (bytes < 0x40000000)
        item = Format("%s (%llXh WORDS, %llu MB)", name.c_str(), bytes / 2, bytes >> 20);
    else
        item = Format("%s (%llXh WORDS, %llu GB)", name.c_str(), bytes / 2, bytes >> 30);
    ComboBoxMemType->Items()->Add(item);
    // Starts ComboBoxMemTypeSelect's comparison from the selected item, so the first selection
    // event does not clear the info line.
    m_LastTypeIndex = 0;
    ComboBoxMemType->SetItemIndex(0);
}

// ------------------------------------------------------------- page contract

void TFormMemory::Activate(TBoard* board)
{
    ShowInfo("", COLOR_SUCCESS);
    m_pBoard = board;
    // With no board, or a board whose link is closed, every button stays disabled.
    EnableControls(m_pBoard && m_pBoard->IsOpen());
}

void TFormMemory::Deactivate()
{
    m_pBoard = nullptr;
    EnableControls(false);
}

void TFormMemory::EnableControls(bool enable)
{
    // Both sets are switched together: the hidden buttons and the drawn buttons of the manager.
    for (TButton* button :
         {ButtonMemoryRandomRead, ButtonMemoryRandomWrite, ButtonMemRdmErase, ButtonMemWrite2FMem, ButtonMemRead2File})
        button->SetEnabled(enable);
    for (int id = 0; id < MEM_BUTTON_COUNT; ++id)
        m_pButtons->SetEnabled(id, enable);
    // Runs last, so that Chip Erase ends up disabled even when enable is true.
    UpdateEraseButton();
}

void TFormMemory::UpdateEraseButton()
{
    // The SDRAM cannot be chip-erased.
    ButtonMemRdmErase->SetCaption("Chip Erase (70 sec)");
    // Both the hidden button and the drawn one get the same caption and stay disabled, whatever
    // the selected type.
    ButtonMemRdmErase->SetEnabled(false);
    m_pButtons->SetCaption(MEM_BUTTON_ERASE, "Chip Erase (70 sec)");
    m_pButtons->SetEnabled(MEM_BUTTON_ERASE, false);
}

int TFormMemory::MemoryTypeIndex() const { return ComboBoxMemType->ItemIndex(); }

uint8_t TFormMemory::MemoryTypeCode() const
{
    ASSERT_ALWAYS(MemoryTypeIndex() == kSdramIndex);
    return MEM_SDRAM;
}

uint32_t TFormMemory::MemoryWordCount(uint8_t code) const
{
    ASSERT_ALWAYS(code == MEM_SDRAM);
    // dwSize counts bytes and each word has two of them.
    return m_MemoryInfo.dwSize / 2;
}

// ------------------------------------------------------------------- drawing

void TFormMemory::FormPaint(TObject*)
{
    m_pBitmaps->Draw(0, 0, 0);
    m_pButtons->PaintAll();
}

void TFormMemory::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) { m_pButtons->MouseDown(X, Y); }

void TFormMemory::FormMouseMove(TObject*, TShiftState, int X, int Y) { m_pButtons->MouseMove(X, Y, true); }

void TFormMemory::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // MouseUp gives the id of the button that was released over. Erase, and a release over no
    // button, fall to the default and do nothing.
    switch (m_pButtons->MouseUp(X, Y)) {
    case MEM_BUTTON_READ: ButtonMemoryRandomReadClick(this); break;
    case MEM_BUTTON_WRITE: ButtonMemoryRandomWriteClick(this); break;
    case MEM_BUTTON_FILE_TO_MEMORY: ButtonMemWrite2FMemClick(this); break;
    case MEM_BUTTON_MEMORY_TO_FILE: ButtonMemRead2FileClick(this); break;
    default: break;
    }
}

// ------------------------------------------------------------------ handlers

void TFormMemory::ButtonMemoryRandomReadClick(TObject*)
{
    RandomRead(MemoryTypeCode(), EditMemRdmAddr, EditMemRdmRead);
}

void TFormMemory::ButtonMemoryRandomWriteClick(TObject*)
{
    RandomWrite(MemoryTypeCode(), EditMemRdmAddr, EditMemRdmWrite);
}

void TFormMemory::ButtonMemWrite2FMemClick(TObject*)
{
    uint8_t code = MemoryTypeCode();
    // Transfer sets this flag when a write chunk fails. It is cleared first, so a loss left over
    // from an earlier write is not reported again.
    m_LinkLost = false;
    WriteFileToMemory(code, EditMemWriteAddr, CheckBoxMemWriteFileLen, EditMemWriteLen);
    if (m_LinkLost)
        ReportLinkLost();
}

void TFormMemory::ButtonMemRead2FileClick(TObject*)
{
    LoadMemoryToFile(MemoryTypeCode(), EditMemReadAddr, CheckBoxMemReadEntireMem, EditMemReadLen);
}

void TFormMemory::ShowWholeMemory(TEdit* addressEdit, TEdit* lengthEdit)
{
    // For example, with 0x1000 words the highest address is FFF, three digits, so the address edit
    // shows "000" and the length edit shows "1000".
    uint32_t words = MemoryWordCount(MemoryTypeCode());
    // As many zeros as the highest word address has digits.
    addressEdit->SetText(std::string(Format("%X", words - 1).size(), '0'));
    lengthEdit->SetText(Format("%X", words));
}

void TFormMemory::CheckBoxMemReadEntireMemClick(TObject*)
{
    // Ticking fills in the whole range and locks the edits. Unticking only unlocks them and keeps
    // the values shown, while LoadMemoryToFile ignores the edits whenever the box is ticked.
    bool entire = CheckBoxMemReadEntireMem->Checked();
    if (entire)
        ShowWholeMemory(EditMemReadAddr, EditMemReadLen);
    EditMemReadAddr->SetEnabled(!entire);
    EditMemReadLen->SetEnabled(!entire);
}

void TFormMemory::CheckBoxMemWriteFileLenClick(TObject*)
{
    // Ticked, the write takes its length from the file.
    if (!CheckBoxMemWriteFileLen->Checked())
        ShowWholeMemory(EditMemWriteAddr, EditMemWriteLen);
}

// Setting a check box's state runs its click handler.
void TFormMemory::LabelFileLengthClick(TObject*)
{
    CheckBoxMemWriteFileLen->SetChecked(!CheckBoxMemWriteFileLen->Checked());
}

void TFormMemory::LabelEntireMemoryClick(TObject*)
{
    CheckBoxMemReadEntireMem->SetChecked(!CheckBoxMemReadEntireMem->Checked());
}

void TFormMemory::ComboBoxMemTypeChange(TObject*)
{
    UpdateEraseButton();
    if (OnUpdateTestArea)
        OnUpdateTestArea(this);
}

void TFormMemory::ComboBoxMemTypeSelect(TObject*)
{
    UpdateEraseButton();
    if (OnUpdateTestArea)
        OnUpdateTestArea(this);
    // The info line is cleared only when the selection really moves to another item.
    if (ComboBoxMemType->ItemIndex() != m_LastTypeIndex) {
        ShowInfo("", COLOR_SUCCESS);
        m_LastTypeIndex = ComboBoxMemType->ItemIndex();
    }
}

// ------------------------------------------------------------ random access

bool TFormMemory::ParseHexField(const std::string& text, const std::string& fieldName, uint32_t& value,
                                uint64_t maximum, uint64_t minimum)
{
    // One or more hexadecimal digits whose value fits 64 bits, nothing else.
    uint64_t parsed = 0;
    // Empty text fails here. Because the loop refuses a digit once any of the top four bits are
    // set, at most sixteen digits get through: the seventeenth always fails.
    bool valid = !text.empty();
    for (char c : text) {
        // Characters outside 0-9, A-F and a-f map to 0xFF, which is above 15.
        uint8_t digit = Hex().digit[static_cast<uint8_t>(c)];
        if (digit > 15 || parsed >> 60) {
            valid = false;
            break;
        }
        parsed = parsed << 4 | digit;
    }
    if (!valid) {
        MessageDlg(Format("Value '%s' is invalid for '%s'", text.c_str(), fieldName.c_str()), mtError, mbOK);
        return false;
    }
    // Sixteen digits with the top bit set read as a negative value.
    auto number = static_cast<int64_t>(parsed);
    // With the minimums used on this page, 0 and 1, a value read as negative passes the maximum
    // check and is then refused by the minimum check.
    if (number > static_cast<int64_t>(maximum)) {
        MessageDlg(Format("The input value(%s) for the field '%s' is expected to less or equal to %llXh.", text.c_str(),
                          fieldName.c_str(), static_cast<unsigned long long>(maximum)),
                   mtError, mbOK);
        return false;
    }
    if (number < static_cast<int64_t>(minimum)) {
        MessageDlg(Format("The intput value(%s) for the field '%s' is expected to larger or equal to %llXh.",
                          text.c_str(), fieldName.c_str(), static_cast<unsigned long long>(minimum)),
                   mtError, mbOK);
        return false;
    }
    // The callers' maximums all fit 32 bits, so the value keeps its meaning when narrowed.
    value = static_cast<uint32_t>(number);
    return true;
}

bool TFormMemory::RandomWrite(uint8_t code, TEdit* addressEdit, TEdit* dataEdit)
{
    std::string name = MemoryTypeName(code);
    ShowInfo(Format("%s Random Write...", name.c_str()), COLOR_WORK);
    SetScreenCursor(crHourGlass);
    EnableControls(false);
    uint32_t address = 0, data = 0;
    // The address may reach the highest word and the data may reach 0xFFFF. A failed parse has
    // already shown its dialog, and it ends here as a Fail on the info line.
    bool ok = ParseHexField(addressEdit->Text(), "Address", address, MemoryWordCount(code) - 1, 0) &&
              ParseHexField(dataEdit->Text(), "wDATA", data, 0xFFFF, 0);
    if (ok) {
        // Low byte first: wDATA 1234 writes 0x34 and then 0x12 at byte address 2 * address.
        const uint8_t bytes[2] = {static_cast<uint8_t>(data), static_cast<uint8_t>(data >> 8)};
        ok = m_pBoard && m_pBoard->IsOpen() && m_pBoard->MemoryWrite(code, 2 * address, bytes, 2);
    }
    ShowInfo(Format("%s Random Write %s", name.c_str(), ok ? "Success" : "Fail"), ok ? COLOR_SUCCESS : COLOR_FAILURE);
    FinishOperation();
    return ok;
}

bool TFormMemory::RandomRead(uint8_t code, TEdit* addressEdit, TEdit* resultEdit)
{
    std::string name = MemoryTypeName(code);
    ShowInfo(Format("%s Random Read...", name.c_str()), COLOR_WORK);
    SetScreenCursor(crHourGlass);
    EnableControls(false);
    uint32_t address = 0;
    bool ok = ParseHexField(addressEdit->Text(), "Address", address, MemoryWordCount(code) - 1, 0);
    if (ok) {
        uint8_t bytes[2] = {};
        ok = m_pBoard && m_pBoard->IsOpen() && m_pBoard->MemoryRead(code, 2 * address, bytes, 2);
        if (ok)
            resultEdit->SetText(Format("%04X", bytes[0] | bytes[1] << 8));
    }
    ShowInfo(Format("%s Random Read %s", name.c_str(), ok ? "Success" : "Fail"), ok ? COLOR_SUCCESS : COLOR_FAILURE);
    FinishOperation();
    return ok;
}

void TFormMemory::FinishOperation()
{
    EnableControls(true);
    SetScreenCursor(crDefault);
}

// ------------------------------------------------------------ file transfers

bool TFormMemory::LoadMemoryToFile(uint8_t code, TEdit* addressEdit, TCheckBox* entireMemoryBox, TEdit* lengthEdit)
{
    SetScreenCursor(crHourGlass);
    EnableControls(false);
    TColor color = COLOR_FAILURE;
    uint32_t start = GetTickCount();
    std::string name = MemoryTypeName(code);
    ShowInfo(Format("Load %s Content to a File...", name.c_str()), COLOR_WORK);

    uint32_t words = MemoryWordCount(code);
    // With the box ticked, the range is the whole memory from word 0 and the edits are not read.
    uint32_t address = 0, length = words;
    if (!entireMemoryBox->Checked()) {
        bool parsed = ParseHexField(addressEdit->Text(), "Address", address, words - 1, 0) &&
                      ParseHexField(lengthEdit->Text(), "Length", length, uint64_t(words) - address, 1);
        if (!parsed) {
            ShowInfo("Invalid Input Data.", COLOR_FAILURE);
            FinishOperation();
            return false;
        }
    }

    bool ok = false, aborted = false;
    SaveDialog->DefaultExt = "bin";
    SaveDialog->Filter = kFileFilter;
    if (!SaveDialog->Execute()) {
        // Cancelling the save dialog counts as aborted: the info line says so and no error dialog
        // appears.
        aborted = true;
    } else {
        uint64_t count = 2ull * length;
        std::unique_ptr<uint8_t[]> buffer = Allocate(count);
        // When the allocation fails, nothing is read, and the attempt ends as a Fail with the
        // error dialog.
        if (buffer) {
            ok = ReadTransfer(code, 2 * address, aborted, count, buffer.get());
            if (aborted)
                ok = false;
            // Only a whole range reaches the file.
            if (ok)
                ok = SaveImage(SaveDialog->FileName, IsHexFile(SaveDialog->FileName), buffer.get(), count);
        }
    }

    // The time is counted from the start of the action, so it includes the time spent in the save
    // dialog.
    double seconds = (GetTickCount() - start) / 1000.0;
    std::string text = aborted ? Format("Load %s Content to a File Aborted.", name.c_str())
                               : Format("Load %s Content to a File %s. (%.1fsec)", name.c_str(),
                                        ok ? "Success" : "Fail", seconds);
    if (ok && !aborted)
        color = COLOR_SUCCESS;
    ShowInfo(text, color);
    if (!ok && !aborted)
        MessageDlg(text, mtError, mbOK);
    FinishOperation();
    return ok;
}

bool TFormMemory::SaveImage(const std::string& fileName, bool hex, const uint8_t* data, uint64_t count)
{
    // The new contents go to a temporary file beside the target (beside the
    // file a link points to), which then takes the target's place; the
    // target keeps its permissions.
    std::string target = fileName;
    // Resolving the path makes the rename replace the file a link points to, not the link. When
    // the file does not exist yet, realpath fails and the name is used as given.
    if (char* real = ::realpath(fileName.c_str(), nullptr)) {
        target = real;
        ::free(real);
    }
    size_t slash = target.rfind('/');
    // "/x.bin" gives folder "/" and name "x.bin", while "x.bin" gives folder "." and the same
    // name. A path that ends in '/' gives an empty name and is refused.
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty())
        return false;
    // Names are taken relative to the folder: the temporary file's path is
    // never longer than the target's.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;  // cannot be created: the caller's message says it

    mode_t mode = 0666;
    struct stat existing = {};
    if (::fstatat(dir, name.c_str(), &existing, 0) == 0) {
        // An existing target passes on its permission bits. For a new file, the default 0666 is
        // reduced by the umask, which can only be read by setting it and then putting it back.
        mode = existing.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // A short name of its own, whatever the target's length (a name of 255
    // characters leaves no room for a suffix), created new, never through a
    // link.
    std::string temp;
    int fd = CreateTemporaryFile(dir, temp);
    if (fd < 0) {
        ::close(dir);
        return false;
    }

    bool written = true;
    if (hex) {
        // Hex text is written a block at a time, so the text buffer holds only 2 * kFileBlock
        // characters, whatever the range. The digits are written with no separators or line
        // breaks.
        std::unique_ptr<char[]> text(new (std::nothrow) char[2 * kFileBlock]);
        written = text != nullptr;
        for (uint64_t done = 0; written && done < count; done += kFileBlock) {
            uint64_t block = std::min(kFileBlock, count - done);
            HexEncode(text.get(), data + done, block);
            written = WriteAll(fd, text.get(), 2 * block);
        }
    } else {
        written = WriteAll(fd, data, count);
    }
    if (written)
        ::fchmod(fd, mode);
    bool closed = ::close(fd) == 0;
    // The rename happens within one folder, so the target is either left as it was or fully
    // replaced. On any failure the temporary file is removed and the target is untouched.
    bool ok = written && closed && ::renameat(dir, temp.c_str(), dir, name.c_str()) == 0;
    if (!ok)
        ::unlinkat(dir, temp.c_str(), 0);
    ::close(dir);
    // Only a failed write or close gets this warning. A failed rename only returns false, and the
    // caller's message then reports it.
    if (!written || !closed)
        MessageDlg(Format("Write file(%s) error.", fileName.c_str()), mtWarning, mbOK);
    return ok;
}

bool TFormMemory::WriteFileToMemory(uint8_t code, TEdit* addressEdit, TCheckBox* fileLengthBox, TEdit* lengthEdit)
{
    SetScreenCursor(crHourGlass);
    EnableControls(false);
    TColor color = COLOR_FAILURE;
    std::string name = MemoryTypeName(code);
    ShowInfo(Format("Write a File to %s...", name.c_str()), COLOR_WORK);

    uint32_t words = MemoryWordCount(code);
    uint64_t memoryBytes = 2ull * words;
    uint32_t address = 0, length = 0;
    bool fileLength = fileLengthBox->Checked();
    // With "File Length" ticked, the length edit is not parsed and length stays 0. The length then
    // comes from the file and the room left in memory.
    bool parsed = ParseHexField(addressEdit->Text(), "Address", address, words - 1, 0) &&
                  (fileLength || ParseHexField(lengthEdit->Text(), "Length", length, uint64_t(words) - address, 1));
    if (!parsed) {
        ShowInfo("Invalud Input Data.", COLOR_FAILURE);
        FinishOperation();
        return false;
    }

    // messageShown records that a specific dialog has already been shown, so the generic error
    // dialog at the end is not shown on top of it.
    bool ok = true, aborted = false, messageShown = false;
    OpenDialog->DefaultExt = "bin";
    OpenDialog->Filter = kFileFilter;
    uint32_t start = GetTickCount();
    if (!OpenDialog->Execute()) {
        aborted = true;
        ok = false;
    } else {
        const std::string& fileName = OpenDialog->FileName;
        int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
        ok = fd >= 0;
        bool hex = IsHexFile(fileName);
        uint32_t byteAddress = 2 * address;
        // For example, with 0x2000 memory bytes and word address F00, byteAddress is 0x1E00 and
        // room is 0x200.
        uint64_t room = memoryBytes - byteAddress;  // bytes between the address and the end
        uint64_t chars = 0, count = 0;  // what to read from the file; the bytes it gives
        if (ok) {
            struct stat info = {};
            // A failed fstat counts as an empty file. With "File Length" ticked, that gives a
            // zero-byte transfer.
            uint64_t size = ::fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
            if (fileLength) {
                // An odd number of digits ends in a byte whose low digit is 0.
                chars = std::min(size, hex ? 2 * room : room);
                count = hex ? (chars + 1) / 2 : chars;
            } else {
                count = 2ull * length;
                // A hex file needs two characters per byte, so a length of 4 words needs 16
                // characters, and the file must hold at least that many.
                chars = hex ? 2 * count : count;
                if (size < chars) {
                    MessageDlg(Format("File(%s) size is less than the specified length.", fileName.c_str()), mtWarning,
                               mbOK);
                    ok = false;
                    messageShown = true;
                }
            }
        }
        std::unique_ptr<uint8_t[]> buffer;
        if (ok) {
            buffer = Allocate(count);
            ok = buffer != nullptr;
        }
        if (ok)
            ok = ReadImage(fd, fileName, hex, chars, count, buffer.get(), messageShown);
        // The file is closed before the transfer, so it is not held open while the board is
        // written.
        if (fd >= 0)
            ::close(fd);
        if (ok)
            ok = WriteTransfer(code, byteAddress, aborted, count, buffer.get());
        if (ok && !aborted && fileLength)
            lengthEdit->SetText(Format("%llX", static_cast<unsigned long long>((count + 1) / 2)));
    }

    double seconds = (GetTickCount() - start) / 1000.0;
    std::string text = aborted ? Format("Write a File to %s Aborted.", name.c_str())
                               : Format("Write a File to %s %s.[%.1fsec]", name.c_str(), ok ? "Success" : "Fail",
                                        seconds);
    if (ok && !aborted)
        color = COLOR_SUCCESS;
    ShowInfo(text, color);
    if (!ok && !aborted && !messageShown)
        MessageDlg(text, mtError, mbOK);
    FinishOperation();
    return ok;
}

bool TFormMemory::ReadImage(int fd, const std::string& fileName, bool hex, uint64_t chars, uint64_t count,
                            uint8_t* dest, bool& messageShown)
{
    // When hex is false, chars equals count and the bytes go straight into dest.
    bool complete = true, digits = true;
    if (!hex) {
        complete = ReadAll(fd, dest, chars) == chars;
    } else {
        // Block by block into the bytes; an odd last digit pairs with a '0'.
        // A short read outranks a bad digit, so reading goes on after one.
        std::unique_ptr<char[]> text(new (std::nothrow) char[2 * kFileBlock]);
        if (!text)
            return false;
        for (uint64_t done = 0; complete && done < count; done += kFileBlock) {
            uint64_t block = std::min(kFileBlock, count - done);
            // Only the last block can be short of characters, and then by exactly one, the odd
            // last digit. Otherwise want equals 2 * block.
            uint64_t want = std::min(2 * block, chars - 2 * done);
            complete = ReadAll(fd, text.get(), want) == want;
            // Characters beyond want are never read from the file, so the missing low digit of the
            // last byte becomes '0'.
            text[2 * block - 1] = want < 2 * block ? '0' : text[2 * block - 1];
            if (complete && digits)
                digits = HexDecode(dest + done, text.get(), block);
        }
    }
    // A short read is reported even after a bad digit, and it marks the message as shown. A bad
    // digit gives its own warning but leaves messageShown unset.
    if (!complete) {
        MessageDlg(Format("Read file(%s) error.", fileName.c_str()), mtWarning, mbOK);
        messageShown = true;
        return false;
    }
    if (!digits)
        MessageDlg(kInvalidHex, mtWarning, mbOK);
    return digits;
}

bool TFormMemory::ParseHexText(uint8_t* dest, const char* source, size_t count)
{
    // count is a number of characters and count / 2 bytes are decoded, so an odd last character is
    // not looked at.
    if (HexDecode(dest, source, count / 2))
        return true;
    MessageDlg(kInvalidHex, mtWarning, mbOK);
    return false;
}

bool TFormMemory::ReadTransfer(uint8_t code, uint32_t address, bool& aborted, uint64_t count, uint8_t* buffer)
{
    return Transfer(false, code, address, aborted, count, buffer);
}

bool TFormMemory::WriteTransfer(uint8_t code, uint32_t address, bool& aborted, uint64_t count, const uint8_t* data)
{
    // Writing only reads the buffer.
    return Transfer(true, code, address, aborted, count, const_cast<uint8_t*>(data));
}

bool TFormMemory::Transfer(bool write, uint8_t code, uint32_t address, bool& aborted, uint64_t count,
                           uint8_t* buffer)
{
    // Cleared first, so the caller never sees the value left by an earlier call.
    aborted = false;
    m_pProgress = new TFormProgress(this);
    HoldMainWindow(true);
    m_pProgress->Show();
    m_pProgress->SetStatus("Process...");

    // The link is checked once before any chunk. A count of 0 runs no loop, and the result is then
    // just this check.
    bool ok = m_pBoard && m_pBoard->KeepAlive();
    // About twenty steps: 1000 bytes move as 20 chunks of 50 and show 5, 10 up to 100 percent.
    // Counts below 20 give a step of 0, which becomes a single chunk of the whole count.
    uint64_t step = count / kSteps;
    if (step == 0)
        step = count;
    if (write)
        step = std::min<uint64_t>(step, MEM_WRITE_MAX_CHUNK);
    uint64_t done = 0;
    int lastPercent = -1;
    while (done < count && ok && !aborted) {
        auto chunk = static_cast<uint32_t>(std::min(step, count - done));
        uint32_t at = address + static_cast<uint32_t>(done);
        if (write) {
            // Each write chunk first checks the link. Only a failed write marks the link as lost,
            // while a failed read just ends the loop.
            ok = m_pBoard->KeepAlive() && m_pBoard->MemoryWrite(code, at, buffer + done, chunk);
            if (!ok)
                m_LinkLost = true;
        } else {
            ok = m_pBoard->MemoryRead(code, at, buffer + done, chunk);
        }
        done += chunk;
        auto percent = static_cast<int>(done * 100 / count);
        // The progress window is updated only when the whole percentage rises, so chunks that add
        // less than one percent do not repaint it.
        if (percent > lastPercent) {
            m_pProgress->SetProgress(percent);
            m_pProgress->SetStatus(Format("Finish Percentage: %d%%", percent));
            lastPercent = percent;
        }
        if (Application)
            Application->ProcessMessages();
        aborted = m_pProgress->IsAborted();
    }

    delete m_pProgress;
    m_pProgress = nullptr;
    HoldMainWindow(false);
    // The progress window is removed and the main window released on every way out of the loop. An
    // abort makes the result false even when every chunk that ran succeeded.
    return ok && !aborted;
}

// Does nothing when the owner is not the main window.
void TFormMemory::HoldMainWindow(bool hold)
{
    // A click on a tab would take the board away from the transfer.
    if (auto* main = dynamic_cast<TFormMain*>(Owner()))
        main->HoldForTransfer(hold);
}
