#pragma once
// The two badges at the top left of the board pages, drawn in code and
// registered as picture resources: VENDOR_LOGO_BITMAP (103 x 50, the FPGA
// badge) and NORVALE_LOGO_BITMAP (93 x 46, the board maker's badge). Calling
// it more than once does nothing more.
void RegisterLogoPictures();
