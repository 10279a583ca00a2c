#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/io/json.h"

class KeyValueFile;

// One save file with typed values. It reads its file at first use; all but `Save` act on memory.
// An empty key throws std::invalid_argument, except in `ContainsKey`.
class SaveDataBase {
 public:
  // The start of the save files' names. The boot screen sets it before any store is read.
  static inline std::string filePrefix;

  // The name is asked for each time the file is read, since it may depend on the prefix.
  explicit SaveDataBase(std::string (*fileName)());
  ~SaveDataBase();

  KeyValueFile& file();
  void reload();
  bool save();
  // Between the two, `save` is only noted; the last `resumeSaves` makes up for it.
  void holdSaves() { ++holds_; }
  void resumeSaves();
  void clear();
  std::vector<std::string> keys();
  bool contains(std::string_view key);
  void remove(std::string_view key);

  void set(std::string_view key, std::string text);
  void setFloat(std::string_view key, float value);
  void setVector(std::string_view key, Vec2 value);
  void setList(std::string_view key, Json list);

  std::string getString(std::string_view key, std::string_view fallback);
  int getInt(std::string_view key, int fallback);
  float getFloat(std::string_view key, float fallback);
  bool getBool(std::string_view key, bool fallback);
  Vec2 getVector(std::string_view key, Vec2 fallback);
  // Null if the key is missing or its text does not parse.
  Json getJson(std::string_view key);
  Json getList(std::string_view key);

 private:
  const std::string* find(std::string_view key);

  std::string (*fileName_)();
  std::unique_ptr<KeyValueFile> file_;
  int holds_ = 0;
  bool saveOwed_ = false;
};

// The static face of a store. `Store` supplies `static std::string FileName()`.
template <class Store>
class SaveStore {
 public:
  using Key = std::string_view;

  // Turns the saves made while it lives into one, so that a kill leaves all of their changes or none.
  struct Together {
    Together() { base().holdSaves(); }
    Together(const Together&) = delete;
    ~Together() { base().resumeSaves(); }
  };

  static void SetString(Key key, std::string value) { base().set(key, std::move(value)); }
  static void SetInt(Key key, int value) { base().set(key, std::to_string(value)); }
  // Rounds to two decimals.
  static void SetFloat(Key key, float value) { base().setFloat(key, value); }
  static void SetBool(Key key, bool value) { base().set(key, value ? "True" : "False"); }
  static void SetVector2(Key key, Vec2 value) { base().setVector(key, value); }
  template <class T>
  static void SetList(Key key, const std::vector<T>& list) {
    base().setList(key, toJson(list));
  }
  template <JsonRecord T>
  static void SetClass(Key key, const T& record) {
    base().set(key, toJson(record).dump());
  }

  // The fallback is for a missing key. A text that is no number reads as 0, and every text but
  // "False" and "false" as true.
  static std::string GetString(Key key, std::string_view fallback = {}) {
    return base().getString(key, fallback);
  }
  static int GetInt(Key key, int fallback = 0) { return base().getInt(key, fallback); }
  static float GetFloat(Key key, float fallback = 0) { return base().getFloat(key, fallback); }
  static bool GetBool(Key key, bool fallback = false) { return base().getBool(key, fallback); }
  static Vec2 GetVector2(Key key, Vec2 fallback = {}) { return base().getVector(key, fallback); }

  // A list stored empty reads as the fallback too.
  template <class T>
  static std::vector<T> GetList(Key key, std::vector<T> fallback = {}) {
    std::vector<T> list;
    fromJson(base().getList(key), list);
    return list.empty() ? std::move(fallback) : std::move(list);
  }
  template <JsonRecord T>
  static std::optional<T> FindClass(Key key) {
    T record{};
    if (!fromJson(base().getJson(key), record)) return std::nullopt;
    return record;
  }
  template <JsonRecord T>
  static T GetClass(Key key, T fallback = {}) {
    return FindClass<T>(key).value_or(std::move(fallback));
  }

  static bool ContainsKey(Key key) { return base().contains(key); }
  static std::vector<std::string> Keys() { return base().keys(); }
  static void Remove(Key key) { base().remove(key); }
  static void Clear() { base().clear(); }

  // False if the file could not be written; the player has then been told.
  static bool Save() { return base().save(); }
  // Drops what is in memory; the next operation reads the file again.
  static void ReloadSaveData() { base().reload(); }

 protected:
  static SaveDataBase& base() {
    static SaveDataBase savedatabase(&Store::FileName);
    return savedatabase;
  }
};
