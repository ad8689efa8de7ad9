#pragma once

#include <map>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace velmo {

[[noreturn]] void FailOnMissingRow(const std::type_info& row, std::string_view column, int key);

// A table's rows by a column that tells them apart. A loop visits them in the order of the file.
template <class Row>
class Index {
 public:
  struct Iterator {
    typename std::vector<const Row*>::const_iterator at;

    const Row& operator*() const { return **at; }
    void operator++() { ++at; }
    bool operator==(const Iterator&) const = default;
  };

  explicit Index(std::string_view column) : m_column(column) {}

  // False when the key is taken: the earlier row keeps it.
  bool Add(int key, const Row& row) {
    const bool isNew = m_byKey.emplace(key, &row).second;
    if (isNew) m_rows.push_back(&row);
    return isNew;
  }

  const Row* Find(int key) const {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second;
  }

  // Fails, naming the table and the key, when there is no such row.
  const Row& operator[](int key) const {
    const Row* const row = Find(key);
    if (!row) FailOnMissingRow(typeid(Row), m_column, key);
    return *row;
  }

  int Count() const { return static_cast<int>(m_rows.size()); }
  Iterator begin() const { return {m_rows.begin()}; }
  Iterator end() const { return {m_rows.end()}; }

 private:
  std::string_view m_column;
  std::vector<const Row*> m_rows;
  std::map<int, const Row*> m_byKey;
};

// A table's rows by a column that they may share, each group in the order of the file.
template <class Row>
class GroupIndex {
 public:
  using Group = std::vector<const Row*>;

  explicit GroupIndex(std::string_view column) : m_column(column) {}

  void Add(int key, const Row& row) { m_groups[key].push_back(&row); }
  bool Contains(int key) const { return m_groups.contains(key); }

  // Fails, naming the table and the key, when no row has that value.
  const Group& operator[](int key) const {
    if (!Contains(key)) FailOnMissingRow(typeid(Row), m_column, key);
    return m_groups.at(key);
  }

 private:
  std::string_view m_column;
  std::map<int, Group> m_groups;
};

}  // namespace velmo
