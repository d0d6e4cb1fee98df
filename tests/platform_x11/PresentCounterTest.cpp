/*
 * Feeds the present counter made-up times, so ten-second periods pass without waiting, and reads
 * its reports back from temporary files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/x11/PresentCounter.h"

namespace {

using platform::PresentCounter;

// Reads to the end of the file, so the counter's next report is appended after the earlier ones.
std::string Written(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
  return text;
}

TEST(PresentCounter, ReportsTheCountOfEachTenSecondsOnlyWhenOn) {
  std::FILE* report = std::tmpfile();
  ASSERT_NE(report, nullptr);
  PresentCounter counter(true, report);
  for (std::int64_t ms = 1000; ms < 11000; ms += 100) counter.Presented(ms);  // 100 in 9.9 s
  EXPECT_EQ(Written(report), "");
  counter.Presented(11000);
  EXPECT_EQ(Written(report), "presents: 101 in 10000 ms (10.1/s)\n");
  // The present at 11000 closed the first period and is not counted again, so this one and the
  // next make 2.
  counter.Presented(15000);
  counter.Presented(21000);  // the next period starts at the report
  EXPECT_EQ(Written(report),
            "presents: 101 in 10000 ms (10.1/s)\npresents: 2 in 10000 ms (0.2/s)\n");

  std::FILE* silent = std::tmpfile();
  ASSERT_NE(silent, nullptr);
  PresentCounter off(false, silent);
  for (std::int64_t ms = 0; ms <= 30000; ms += 1000) off.Presented(ms);
  EXPECT_EQ(Written(silent), "");
  std::fclose(report);
  std::fclose(silent);
}

}  // namespace
