/*
 * Runs the authoring tool in-process on a temporary content folder and compares the files it
 * leaves with the expected text. The one test covers a kind with milestones, one without and a
 * file of another type, reading the exit status and the printed output each time.
 */
#include "Support/TempFolder.h"
#include "Tools/Authoring/AuthoringTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace Testing {
namespace {

// Joins both output streams and overwrites said on each call, so it holds the last run's words
// only. The file is named without its .json ending.
int Author(const TempFolder& content, const std::string& file, std::string& said) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments{"--content", content.Path().string(), "reset-resource-data", file};
    const int status = Duskar::Tools::AuthoringTool::Run(arguments, out, err);
    said = out.str() + err.str();
    return status;
}

TEST(ResourceDataAuthoring, ResettingAKindGivesItTheDefaultMilestonesAndNothingElse) {
    const TempFolder content;
    // The icon and the line break lie outside the milestone list, so they show whether the rest of
    // the text survives.
    content.WriteFile("Kinds/Wood.json", "{\"$type\": \"ResourceDataSO\", \"resourceIcon\": \"Art/Wood.svg\",\n"
                                         " \"dropMilestones\": [{\"healthThreshold\": 0.5, \"dropCount\": 2}]}\n");
    content.WriteFile("Kinds/Bare.json", "{\"$type\": \"ResourceDataSO\"}\n");
    content.WriteFile("Kinds/Task.json", "{\"$type\": \"TaskDataSO\"}\n");
    const std::string defaults = "[{\"healthThreshold\": 0.7, \"dropCount\": 1}, {\"healthThreshold\": 0.3, "
                                 "\"dropCount\": 1}, {\"healthThreshold\": 0, \"dropCount\": 3}]";
    std::string said;

    EXPECT_EQ(Author(content, "Kinds/Wood", said), EXIT_SUCCESS) << said;
    const std::string reset = content.ReadFile("Kinds/Wood.json");
    EXPECT_EQ(reset, "{\"$type\": \"ResourceDataSO\", \"resourceIcon\": \"Art/Wood.svg\",\n \"dropMilestones\": " +
                         defaults + "}\n");
    // Resetting a second time must not change a byte.
    EXPECT_EQ(Author(content, "Kinds/Wood", said), EXIT_SUCCESS);
    EXPECT_EQ(content.ReadFile("Kinds/Wood.json"), reset);

    EXPECT_EQ(Author(content, "Kinds/Bare", said), EXIT_SUCCESS);
    // Only the field's presence is checked, leaving its position in the file open.
    EXPECT_THAT(content.ReadFile("Kinds/Bare.json"), testing::HasSubstr("\"dropMilestones\": " + defaults));

    // A file of another type must be refused with a message and stay as it was.
    EXPECT_NE(Author(content, "Kinds/Task", said), EXIT_SUCCESS);
    EXPECT_THAT(said, testing::HasSubstr("no ResourceDataSO"));
    EXPECT_EQ(content.ReadFile("Kinds/Task.json"), "{\"$type\": \"TaskDataSO\"}\n");
}

} // namespace
} // namespace Testing
