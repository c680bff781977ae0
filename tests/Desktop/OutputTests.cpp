/*
 * Checks two desktop outputs by the files they leave: the sound that OpenAL records through its
 * wave driver, and the lines that TelemetryFile appends. The sound test depends on its order,
 * since the settings must be in the environment before the first output is made, and the case
 * without a device must run before the recording's folder exists.
 */
#include "Desktop/OpenAlOutput.h"
#include "Desktop/Storage/TelemetryFile.h"
#include "Support/EngineTest.h"

#include <cstring>
#include <thread>

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// OpenAL reads its settings once in a process, so these share one, which records to a file.
TEST(OpenAl, PlaysWhatItIsGivenAtItsGainEvenAboveOneAndWarnsOnceWithoutADevice) {
    const TempFolder folder;
    const fs::path recording = folder.Path() / "out/played.wav";
    folder.WriteFile("alsoft.conf", "drivers = wave\nsample-type = int16\n[wave]\nfile = " + recording.native() + "\n");
    setenv("ALSOFT_CONF", (folder.Path() / "alsoft.conf").c_str(), 1);
    const fs::path click = Desktop::InstalledContent({}).generatedFolder / "Sounds/Click.sound.wav";
    RecordingLog log;

    // The recording's folder is not there yet, which is as good as no device.
    {
        Desktop::OpenAlOutput output(log);
        // Without a device a sound can still be started; it just never counts as playing, and one
        // warning covers all the calls.
        EXPECT_FALSE(output.IsPlaying(output.Start(click, 1, 1, false)));
        output.SetPaused(true);
        EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("no sound device")));
    }

    fs::create_directory(recording.parent_path());
    // Each gain gets an output of its own, closed by the inner scope before the recording is read.
    const auto peakAtGain = [&](float gain) {
        {
            Desktop::OpenAlOutput output(log);
            for (const auto voice = output.Start(click, gain, 1, false); output.IsPlaying(voice);) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        constexpr std::size_t PastTheHeader = 128;
        const std::string bytes = folder.ReadFile("out/played.wav").substr(PastTheHeader);
        // Halving rounds down, so an odd last byte is left out and the copy stays inside the
        // string.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return static_cast<float>(std::ranges::max(samples));
    };
    const float usual = peakAtGain(1);
    // Rules out a silent recording, whose ratio below would mean nothing.
    EXPECT_GT(usual, 3000);
    // A gain cut off at 1 would give a ratio of 1.0, well outside the tolerance.
    EXPECT_NEAR(peakAtGain(1.5f) / usual, 1.5f, 0.1f);

    Desktop::OpenAlOutput output(log);
    // This voice has to outlive the hundred starts below, each of which must also get a voice of
    // its own.
    const auto music = output.Start(click, 0, 1, true);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(output.Start(click, 0, 0.1f, false), 0u);
        output.Start("missing.wav", 1, 1, false);
    }
    EXPECT_TRUE(output.IsPlaying(music));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing.wav can't be read")));
}

TEST(Telemetry, EachCallIsALineTheFileIsBoundedAndAFailureIsLoggedOnce) {
    const TempFolder folder;
    RecordingLog log;
    // The file is already as large as it may be, so the next line moves it to ".1" and begins a
    // new one.
    folder.WriteFile("analytics.jsonl", std::string(Desktop::TelemetryFile::LargestSize, '\n'));
    // The quote in the name must come out escaped, and the fields keep the order given, z before
    // a.
    Desktop::TelemetryFile(folder.Path() / "analytics.jsonl", log).SendEvent("a\"b", {{"z", "1"}, {"a", "2"}});
    EXPECT_EQ(folder.ReadFile("analytics.jsonl"),
              R"({"service":"attribution","call":"event","name":"a\"b","fields":{"z":"1","a":"2"}})"
              "\n");
    EXPECT_TRUE(fs::exists(folder.Path() / "analytics.jsonl.1"));

    Desktop::TelemetryFile file(folder.Path() / "analytics.jsonl", log);
    file.NewDesignEvent("custom_progression", {{"status", "player_die"}}, false);
    file.NewProgressionEvent(Engine::ProgressionStatus::Start, "Scene_2", {{"status", "level_unlock"}}, false);
    EXPECT_THAT(folder.ReadFile("analytics.jsonl"),
                HasSubstr(R"({"service":"analytics","call":"designEvent","name":"custom_progression","merge":false,)"
                          R"("fields":{"status":"player_die"}})"
                          "\n"
                          R"({"service":"analytics","call":"progressionEvent","name":"Scene_2","status":"Start",)"
                          R"("merge":false,"fields":{"status":"level_unlock"}})"
                          "\n"));

    // /dev/null is no folder, so nothing can be created below it, whoever runs the test.
    Desktop::TelemetryFile full("/dev/null/analytics.jsonl", log);
    full.Initialize();
    full.Initialize();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("can't be written")));
}

} // namespace
} // namespace Testing
