/*
 * Logs shown message sets in three saved lists matched by position: the set numbers, and their
 * story dates in two notations. add writes both dates and then the number; entries pairs the
 * numbers with the dates for the current language.
 */
#include "vyr1/story/record_log.h"

#include <fmt/format.h>

#include "common/language.h"
#include "common/save_data.h"
#include "common/system_script.h"
#include "platform/io/text.h"
#include "vyr1/story/saved_numbers.h"

namespace VYR1::RecordLog {
namespace {

std::optional<DateTime> parseDay(std::string_view text) {
  const std::vector<std::string_view> parts = splitText(text, '/');
  if (parts.size() != 3) return std::nullopt;
  // A part that is no number counts as 0, and valid() then judges the whole day.
  const auto number = [&](int index) { return parseInt(parts[index]).value_or(0); };
  const DateTime day{number(0), number(1), number(2)};
  return day.valid() ? std::optional(day) : std::nullopt;
}

DateTime dayOfStory() {
  // Dropping the time of day makes the difference whole days: three days after the first entry,
  // the story stands at starttime plus 259200 seconds. Without a readable first day, today is
  // saved as the first and the difference is 0.
  const DateTime now = DateTime::now(), today{now.year, now.month, now.day};
  const std::string key = KeyHelper::getKey(KEY::startTime);
  const std::optional<DateTime> firstDay = parseDay(SaveData::GetString(key));
  if (!firstDay) SaveData::SetString(key, fmt::format("{:04}/{:02}/{:02}", now.year, now.month, now.day));
  return SystemScript::starttime.plusSeconds(today.secondsSince(firstDay.value_or(today)));
}

// One for each entry, even if the saved list is short.
std::vector<std::string> dates(KEY key) {
  std::vector<std::string> saved = SaveData::GetList<std::string>(KeyHelper::getKey(key));
  // Pads or cuts the dates to the number of entries, so that a date appended next lands at the
  // index of the entry being added.
  saved.resize(recordedSets.all().size());
  return saved;
}

void appendDate(KEY key, std::string date) {
  std::vector<std::string> list = dates(key);
  list.push_back(std::move(date));
  SaveData::SetList(KeyHelper::getKey(key), list);
}

}  // namespace

void add(int messageSet) {
  if (recordedSets.has(messageSet)) return;
  const DateTime day = dayOfStory();
  appendDate(KEY::kirokuTimeList, fmt::format("{}/{}/{}", day.year, day.month, day.day));
  appendDate(KEY::kirokuTimeListEn, fmt::format("{}/{}/{}", day.month, day.day, day.year));
  // Must come last: dates() measures against this list, so adding the number earlier would shift
  // the new dates by one. It also saves the store.
  recordedSets.add(messageSet);
}

std::vector<Entry> entries() {
  const std::vector<std::string> days = dates(inEnglish() ? KEY::kirokuTimeListEn : KEY::kirokuTimeList);
  std::vector<Entry> log;
  for (const int messageSet : recordedSets.all()) log.push_back({messageSet, days[log.size()]});
  return log;
}

}  // namespace VYR1::RecordLog
