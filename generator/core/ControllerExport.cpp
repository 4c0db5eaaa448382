// Board-specific Verilog of the top-level module and the export of the
// board's controller modules. No board has either yet: the top-level module
// gets no structural code and the export step writes nothing and succeeds.
#include "generator/core/MainBoard.h"
#include "generator/core/Pinwright.h"

void TMainBoard::GetStructuralCode(std::string& Text) { Text.clear(); }

bool TPinwright::ExportVerilogIp(TMainBoard* /*pBoard*/, const std::string& /*Folder*/) { return true; }
