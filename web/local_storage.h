// The page's localStorage as key-text storage.
#pragma once

#include "web/browser_settings_store.h"

namespace tapgrid {

class LocalStorage final : public KeyTextStorage {
 public:
  StoredText read(const std::string& key) override;
  bool write(const std::string& key, const std::string& text) override;
  void remove(const std::string& key) override;
  bool copy(const std::string& from, const std::string& to) override;
};

}  // namespace tapgrid
