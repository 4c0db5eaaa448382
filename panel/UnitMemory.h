#pragma once
// Page 3, the memory page: reads and writes the board's SDRAM one 16-bit word
// at a time ("Random Access"), writes a file into it ("Sequential Write") and
// saves a range of it to a file ("Sequential Read").
//
// Every address and length on the page counts 16-bit words and is typed in
// hexadecimal; word w sits at byte addresses 2w (low byte) and 2w + 1. Files
// whose extension is ".HEX" (any case) hold two hexadecimal digits per byte
// and nothing else; any other file holds the raw bytes. File transfers move
// the data in about twenty steps under the progress dialog, whose Abort
// button stops them between steps, and report the time they took on the info
// line. A save goes to a temporary file that replaces the target only once
// the whole range was read and written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "panel/Board.h"
#include "panel/PageContract.h"
#include "platform/base/FileDialog.h"
#include "platform/qt/StdCtrls.h"

class QObject;
class TBitmapManager;
class TButtonManager;
class TFormProgress;

// Drawn buttons of the page.
enum : int {
    MEM_BUTTON_READ = 0,
    MEM_BUTTON_WRITE = 1,
    MEM_BUTTON_ERASE = 2,
    MEM_BUTTON_FILE_TO_MEMORY = 3,
    MEM_BUTTON_MEMORY_TO_FILE = 4,
    MEM_BUTTON_COUNT = 5,
};

// Hexadecimal text of memory images: two upper-case digits per byte, the high
// digit first. HexEncode writes 2 x count characters; HexDecode reads
// 2 x count characters (digits of either case) into count bytes and stops
// with false at the first other character. dest may be source.
void HexEncode(char* dest, const uint8_t* source, size_t count);
bool HexDecode(uint8_t* dest, const char* source, size_t count);

class TFormMemory : public TFormPage {
public:
    TLabel* LabelType = nullptr;
    TComboBox* ComboBoxMemType = nullptr;
    TLabel* LabelRandomAccess = nullptr;
    TLabel* LabelMemRdmAddr = nullptr;
    TEdit* EditMemRdmAddr = nullptr;
    TLabel* LabelMemRdmWrite = nullptr;
    TEdit* EditMemRdmWrite = nullptr;
    TLabel* LabelMemRdmRead = nullptr;
    TEdit* EditMemRdmRead = nullptr;
    TButton* ButtonMemRdmErase = nullptr;
    TButton* ButtonMemoryRandomWrite = nullptr;
    TButton* ButtonMemoryRandomRead = nullptr;
    TLabel* LabelSeqWrite = nullptr;
    TLabel* LabelMemWriteAddr = nullptr;
    TEdit* EditMemWriteAddr = nullptr;
    TLabel* LabelMemWriteLen = nullptr;
    TEdit* EditMemWriteLen = nullptr;
    TCheckBox* CheckBoxMemWriteFileLen = nullptr;
    TLabel* LabelFileLength = nullptr;
    TButton* ButtonMemWrite2FMem = nullptr;
    TLabel* LabelSeqRead = nullptr;
    TLabel* LabelMemReadAddr = nullptr;
    TEdit* EditMemReadAddr = nullptr;
    TLabel* LabelMemReadLen = nullptr;
    TEdit* EditMemReadLen = nullptr;
    TCheckBox* CheckBoxMemReadEntireMem = nullptr;
    TLabel* LabelEntireMemory = nullptr;
    TButton* ButtonMemRead2File = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TSaveDialog* SaveDialog = nullptr;

    explicit TFormMemory(TComponent* Owner);
    ~TFormMemory() override;

    void Activate(TBoard* board) override;
    void Deactivate() override;
    void EnableControls(bool enable) override;
    void UpdateEraseButton();

    // The selected memory type: its list index, wire code and size in words.
    int MemoryTypeIndex() const override;
    uint8_t MemoryTypeCode() const;
    uint32_t MemoryWordCount(uint8_t code) const;

    // Reads a hexadecimal field; shows the message box of a bad or
    // out-of-range value and returns false.
    bool ParseHexField(const std::string& text, const std::string& fieldName, uint32_t& value, uint64_t maximum,
                       uint64_t minimum);

    bool RandomWrite(uint8_t code, TEdit* addressEdit, TEdit* dataEdit);
    bool RandomRead(uint8_t code, TEdit* addressEdit, TEdit* resultEdit);
    bool WriteFileToMemory(uint8_t code, TEdit* addressEdit, TCheckBox* fileLengthBox, TEdit* lengthEdit);
    bool LoadMemoryToFile(uint8_t code, TEdit* addressEdit, TCheckBox* entireMemoryBox, TEdit* lengthEdit);

    // The stepped board transfers under the progress dialog (byte address and
    // count); aborted tells whether Abort stopped them.
    bool ReadTransfer(uint8_t code, uint32_t address, bool& aborted, uint64_t count, uint8_t* buffer);
    bool WriteTransfer(uint8_t code, uint32_t address, bool& aborted, uint64_t count, const uint8_t* data);
    // Hexadecimal text to bytes (count characters, count / 2 bytes); shows
    // "invalid hex file." at the first character that is no digit.
    bool ParseHexText(uint8_t* dest, const char* source, size_t count);

    void InitUi();
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonMemoryRandomReadClick(TObject* Sender);
    void ButtonMemoryRandomWriteClick(TObject* Sender);
    void ButtonMemWrite2FMemClick(TObject* Sender);
    void ButtonMemRead2FileClick(TObject* Sender);
    void CheckBoxMemWriteFileLenClick(TObject* Sender);
    void CheckBoxMemReadEntireMemClick(TObject* Sender);
    void LabelFileLengthClick(TObject* Sender);
    void LabelEntireMemoryClick(TObject* Sender);
    void ComboBoxMemTypeChange(TObject* Sender);
    void ComboBoxMemTypeSelect(TObject* Sender);

    TButtonManager* Buttons() const { return m_pButtons; }
    TBoard* Board() const { return m_pBoard; }
    // The progress dialog of the transfer that runs, or nullptr.
    TFormProgress* Progress() const { return m_pProgress; }

private:
    class LabelClicks;
    bool Transfer(bool write, uint8_t code, uint32_t address, bool& aborted, uint64_t count, uint8_t* buffer);
    // Reads the file's image of count bytes (2 x count characters for
    // hexadecimal text, of which the file holds chars) into dest.
    bool ReadImage(int fd, const std::string& fileName, bool hex, uint64_t chars, uint64_t count, uint8_t* dest,
                   bool& messageShown);
    // Writes the image of count bytes to fileName through a temporary file.
    bool SaveImage(const std::string& fileName, bool hex, const uint8_t* data, uint64_t count);
    void FinishOperation();
    void HoldMainWindow(bool hold);
    // Word count that the "Entire Memory" and "File Length" boxes show.
    void ShowWholeMemory(TEdit* addressEdit, TEdit* lengthEdit);

    TBitmapManager* m_pBitmaps = nullptr;
    TButtonManager* m_pButtons = nullptr;
    TBoard* m_pBoard = nullptr;
    MEMORY_INFO m_MemoryInfo;
    bool m_LinkLost = false;
    int32_t m_LastTypeIndex = 0;
    TFormProgress* m_pProgress = nullptr;
    LabelClicks* m_pLabelClicks = nullptr;
};
