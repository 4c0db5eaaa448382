/*
 * Builds the Yselmar board page on the shared oscillator page and registers it and its picture at
 * static initialization. The constructor records the page in FormYselmar, lays out the page,
 * renames the three buttons, loads the frame settings and then calls Construct. Element 3 of
 * nSi5340BRow has no combo, so the page keeps it itself. ConfigToForm saves it from the incoming
 * record, and FormToConfig writes it back after the base class has filled the record.
 * PageRecordInRange checks the same element in a raw record. The QSFP+ cages decide both the
 * confirmation before generation and whether the saved row is stored.
 */
#include "generator/boards/stratix5/Ui_yselmar.h"

#include <cstddef>
#include <cstring>

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormYselmar* FormYselmar = nullptr;

namespace {
const bool yselmarRegistered = RegisterBoardPage(MAINBOARD_YSELMAR, [](TComponent* Owner) -> TForm* {
    return new TFormYselmar(Owner);
});
const bool yselmarPictured = RegisterBoardPicture(YselmarPicture(), YselmarComponents(), {});

using R = YSELMAR_CONFIG;

const TGroupPlace kGroups[] = {
    {"GroupBoxSI5340A", "Si5340A", {432, 308, 390, 156}},
    {"GroupBoxSI5340B", "Si5340B", {432, 470, 390, 124}},
};
}  // namespace

TFormYselmar::TFormYselmar(TComponent* Owner) : TOscillatorPageOf(Owner, BuildYselmarBoard, YselmarOscillators())
{
    FormYselmar = this;
    BuildOscillatorPage({.Caption = "Yselmar", .BoardTitle = "Yselmar FPGA Board", .Picture = &YselmarPicture(),
                         .ClientWidth = 831, .ClientHeight = 613, .Panel = {8, 64, 417, 332},
                         .Group = {432, 9, 390, 294}, .ButtonsTop = 404, .DefaultSetting = {16, 500, 190, 35}, .BoxWidth = 180},
                        YselmarComponents(), {}, kGroups, YselmarTexts());
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    m_Settings = FrameSettings(MAINBOARD_YSELMAR);
    Construct();
}

TFormYselmar::~TFormYselmar()
{
    // Clears the global only while it still names this page, so a newer page's pointer survives an
    // older page's destruction.
    if (FormYselmar == this)
        FormYselmar = nullptr;
}

bool TFormYselmar::IsQsfpUsed() const
{
    return Ticked(offsetof(R, bQsfpA)) || Ticked(offsetof(R, bQsfpB)) || Ticked(offsetof(R, bQsfpC)) ||
           Ticked(offsetof(R, bQsfpD));
}

void TFormYselmar::ConfigToForm(YSELMAR_CONFIG* pConfig)
{
    // Taken from the record before the base class shows the rest, so FormToConfig can write back
    // the value that was loaded.
    m_FourthSi5340BRow = pConfig->nSi5340BRow[3];
    TOscillatorPageOf::ConfigToForm(pConfig);
}

bool TFormYselmar::FormToConfig(YSELMAR_CONFIG* pConfig)
{
    // The base class runs first so that the assignment below has the last word on element 3. For
    // example, a loaded 2 is stored as 2 while a cage is ticked and as 0 once all four are
    // unticked.
    TOscillatorPageOf::FormToConfig(pConfig);
    pConfig->nSi5340BRow[3] = IsQsfpUsed() ? m_FourthSi5340BRow : 0;
    return true;
}

bool TFormYselmar::ConfirmBeforeGenerate()
{
    // With no QSFP+ cage ticked this returns true at once; with any cage ticked it always asks.
    return !IsQsfpUsed() ||
           AskToContinue("QSPP interface is enabled, but the associated programmable oscillator SI5338A is not "
                         "enalbed.\r\nDo you want to continued?");
}

std::string TFormYselmar::GenerateWarnings()
{
    const bool qdr = Ticked(offsetof(R, bQdrA)) || Ticked(offsetof(R, bQdrB)) || Ticked(offsetof(R, bQdrC)) ||
                     Ticked(offsetof(R, bQdrD));
    std::string text = MemoryBlock(Ticked(offsetof(R, bDDR3_0)) || Ticked(offsetof(R, bDDR3_1)), qdr);
    // The transceiver warning is added only when PCIe or a QSFP+ cage yields a name.
    const std::string interfaces = JoinUsed({{Ticked(offsetof(R, bPCIe)), "PCIe"}, {IsQsfpUsed(), "QSFP+"}});
    if (!interfaces.empty())
        text += TransceiverIpWarning(interfaces);
    return text;
}

bool TFormYselmar::PageRecordInRange(const uint8_t* Record)
{
    int32_t fourth;
    // Record is a raw byte buffer, so the int32_t is copied out with memcpy at the field's offset
    // and no aligned read is needed.
    std::memcpy(&fourth, Record + offsetof(R, nSi5340BRow[3]), sizeof fourth);
    // Accepts 0 up to kSi5340BRows - 1; a negative value or kSi5340BRows itself rejects the
    // record.
    return fourth >= 0 && fourth < kSi5340BRows;
}
