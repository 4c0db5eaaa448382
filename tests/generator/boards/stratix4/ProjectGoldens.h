#pragma once
// The projects of the Fennoral and Uskoval pages against their golden files
// (golden/<name>/), and through the outside tools with every Verilog file of
// the folder, the exported PLL controller included.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Paths.h"
#include "tests/support/GeneratedProjects.h"

inline void ExpectProjectAsGolden(const std::string& Folder, const std::string& Name, bool PllController)
{
    SCOPED_TRACE(Name);
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
        const std::string diff = CompareWithGolden(Folder + Name + ext,
                                                   "generator/boards/stratix4/golden/" + Name + "/" + Name + ext);
        EXPECT_TRUE(diff.empty()) << diff;
    }
    EXPECT_EQ(FileExists(Folder + "EXT_PLL_CTRL.v"), PllController);
    const std::string tools = CheckWithTools(Folder + Name + ".qpf");
    EXPECT_TRUE(tools.empty()) << tools;
}
