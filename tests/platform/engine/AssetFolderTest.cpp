#include "platform/engine/AssetFolder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace engine;

// A file comes back byte for byte whatever its length: empty, short, and over several read blocks with a short
// one at the end; a folder or a missing file is an error that says what is wrong.
TEST(AssetFiles, ReadWholeFileGivesEveryByte) {
    const fixture::TempFolder folder("asset-files");
    std::string large;
    for (int i = 0; i < 200'003; ++i) large.push_back(static_cast<char>(i * 7 % 256));
    for (const std::string& contents : {std::string(), std::string("<svg/>\n"), large}) {
        const std::filesystem::path file = folder.path / "picture.svg";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
        std::string text = "left over", error;
        ASSERT_TRUE(readWholeFile(file, text, error)) << error;
        EXPECT_EQ(text, contents) << contents.size() << " bytes";
    }

    std::string text, error;
    EXPECT_FALSE(readWholeFile(folder.path, text, error));
    EXPECT_EQ(error, "a folder, not a file");
    EXPECT_FALSE(readWholeFile(folder.path / "missing.svg", text, error));
    EXPECT_EQ(error, "No such file or directory");
}
