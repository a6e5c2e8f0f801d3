/*
 * Checks how CCDate turns text into time and back, and how CCFileData reads, writes and reports
 * failure. One date object is reused throughout its test, so a text that is refused must leave the
 * time that was set before it. The file test works on a temporary file named after the process,
 * which keeps parallel runs apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/files/Files.h"
#include "extern/CCDate.h"
#include "extern/CCFileData.h"

namespace {

TEST(Date, TextsComeBackUnchangedInWinterAndSummer) {
    // A fixed zone with summer time makes the expected numbers independent of the machine's own
    // zone.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    CCDate date;
    for (const char* text : {"2013-07-04 18:30:05", "2013-12-31 23:59:59"}) {
        date.setTimeWithStandardString(text);
        EXPECT_EQ(date.toStandardString(), text);
    }
    // 23:59:59 in winter is 22:59:59 UTC, one hour and one second before the new year in UTC.
    EXPECT_EQ(date.getTime(), 1388530799);
    EXPECT_EQ(date.getCurrentDate(), 20131231);
    EXPECT_EQ(date.toString(), "Tue Dec 31 23:59:59 2013\n");

    for (const char* tooShort : {"", "2014-01-02", "2014-01-02 03:04"}) {
        date.setTimeWithStandardString(tooShort);
        EXPECT_EQ(date.getTime(), 1388530799) << tooShort;
    }

    // A field is its leading decimal digits, or 0 without any; a day of 0 is the last of the month before.
    for (const auto& [text, read] :
         std::initializer_list<std::pair<const char*, const char*>>{{"2013-07-04 18:30:05.9z", "2013-07-04 18:30:05"},
                                                                    {"2013-07-+4 18:30:05", "2013-06-30 18:30:05"},
                                                                    {"2013-07-04 \t18:30:05", "2013-07-04 00:30:05"},
                                                                    {"2013-07-04 18:30:\n5", "2013-07-04 18:30:00"},
                                                                    {"2013-07-04 18:30:0077", "2013-07-04 18:31:17"}}) {
        // Seconds of 77 carry over: 18:30:00 plus 77 s is 18:31:17.
        date.setTimeWithStandardString(text);
        EXPECT_EQ(date.toStandardString(), read) << text;
    }
}

TEST(FileData, ReportsWhatItCouldNotReadOrWrite) {
    const std::string path = testing::TempDir() + "tidalune-file-data-" + std::to_string(getpid());
    ASSERT_TRUE(engine::files::write(path, "tide"));
    CCFileData data;
    ASSERT_TRUE(data.reset(path));
    EXPECT_TRUE(data.save(path.c_str(), "ab"));
    EXPECT_EQ(engine::files::read(path), "tidetide");
    EXPECT_FALSE(data.save(path.c_str(), nullptr));
    // /dev/full can be opened but refuses data, so the failure shows only when the bytes are
    // written out.
    EXPECT_FALSE(data.save("/dev/full", "wb"));

    std::remove(path.c_str());
    const int reports = engine::files::getMissingCount();
    EXPECT_FALSE(data.reset(path, "rb", true));
    EXPECT_EQ(data.getBuffer(), nullptr);
    EXPECT_EQ(engine::files::getMissingCount(), reports);
}

}  // namespace
