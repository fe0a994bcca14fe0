/*
 * Checks Common's conversions between time stamps and date numbers such as 20261221. The results
 * depend on the process's time zone, so the fixture sets one with daylight saving before each test
 * and puts the earlier one back afterwards.
 */
#include "Classes/Core/Common.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace obrin {
namespace {

/// In central Europe, whose clocks went forward on 29 March 2026.
class DatesTest : public testing::Test {
protected:
    DatesTest()
    {
        // The text is copied because setenv() below may invalidate the pointer.
        if (const char* zone = std::getenv("TZ"))
            earlierZone_ = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    ~DatesTest() override
    {
        // A zone that was not set is removed again, since an empty TZ would not mean the same.
        if (earlierZone_)
            setenv("TZ", earlierZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> earlierZone_;
};

TEST_F(DatesTest, ADateNumberIsCutToItsUnit)
{
    const std::int64_t time = Common::timeStampWithDate(2026, 12, 21, 9, 5, 30);
    const std::int64_t byUnit[]{2026, 202612, 20261221, 2026122109, 202612210905, 20261221090530, 20261221090530};
    for (int unit = 0; unit < std::ssize(byUnit); ++unit)
        EXPECT_EQ(Common::dateWithTimeStamp(TimeUnit{unit}, time), byUnit[unit]);

    EXPECT_EQ(Common::dateWithTimeInterval(TimeUnit::Day, time, 11 * std::int64_t{86'400}), 20270101);
    EXPECT_EQ(Common::dateWithTimeInterval(TimeUnit::Day, time, -86'400), 20261220);
    // Month 13 is January 2027, and its day 32 is 1 February.
    EXPECT_EQ(Common::dateWithDateDetail(TimeUnit::Day, 2026, 13, 32), 20270201);
    // The parts are those of struct tm: 126 years since 1900, month 11 counted from 0, day 21.
    EXPECT_EQ(Common::transformTimeToDate(time), 1261121);
    EXPECT_EQ(Common::getMonthDateSt(20260305), "03/05");
}

TEST_F(DatesTest, EachDateHasItsOwnDaylightSaving)
{
    constexpr std::int64_t newYearUtc = 1'767'225'600;
    constexpr std::int64_t hour = 3600;
    constexpr std::int64_t daysUntilJuly = 181;
    EXPECT_EQ(Common::timeStampWithDate(2026, 1, 1), newYearUtc - hour);
    EXPECT_EQ(Common::timeStampWithDate(2026, 7, 1), newYearUtc + daysUntilJuly * 24 * hour - 2 * hour);

    EXPECT_EQ(Common::differenceTime(20260329, 20260330), 23 * hour);
    // The second time minus the first: 23:59:00 lies 61 seconds before 00:00:01 of the next day.
    EXPECT_EQ(Common::differenceTime(20261222000001, 202612212359), -61);
    EXPECT_EQ(Common::getIntervalFromDate(newYearUtc, 2026, 1, 1, 0, 30), -hour / 2);
}

TEST_F(DatesTest, MonthsEnd)
{
    EXPECT_EQ(Common::getEndOfMonthDay(1900, 2), 28);
    EXPECT_EQ(Common::getEndOfMonthDay(2000, 2), 29);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(Common::getEndOfMonthDay(2024, month),
                  Common::dateWithDateDetail(TimeUnit::Day, 2024, month + 1, 0) % 100);
}

} // namespace
} // namespace obrin
