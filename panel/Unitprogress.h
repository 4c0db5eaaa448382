#pragma once
// The progress dialog of long transfers: modeless and always on top, with a
// status text, a bar from 0 to 100 and an Abort button. The transfer loop
// lets the message loop run between its steps and stops once IsAborted.
//
//   auto* progress = new TFormProgress(owner);
//   progress->Show();
//   for (each step) {
//       progress->SetStatus(text);
//       progress->SetProgress(percent);
//       Application->ProcessMessages();
//       if (progress->IsAborted()) break;
//   }
//   delete progress;
#include <cstdint>
#include <string>

#include "platform/qt/Canvas.h"
#include "platform/qt/Gauge.h"
#include "platform/qt/StdCtrls.h"

class TFormProgress : public TCanvasForm {
public:
    TLabel* LabelStatus = nullptr;
    TProgressBar* ProgressBar = nullptr;
    TButton* ButtonAbort = nullptr;

    explicit TFormProgress(TComponent* Owner);
    ~TFormProgress() override;

    bool IsAborted() const { return m_Aborted != 0; }
    void SetProgress(int position);
    // The text, and the whole dialog repainted at once.
    void SetStatus(const std::string& text);

    void FormShow(TObject* Sender);
    void ButtonAbortClick(TObject* Sender);
    void ButtonAbortMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    // Showing returns with the dialog on screen and painted.
    void SetVisible(bool visible) override;

private:
    void AwaitOnScreen();
    class AbortHover;
    AbortHover* m_pAbortHover = nullptr;
    uint8_t m_Aborted = 0;
};
