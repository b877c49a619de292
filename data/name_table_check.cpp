/*
 * Checks the name table in two phases, because rows may refer to rows further down. The first pass
 * over the lines registers subjects and bosses and sets the knowledge rows aside. Only then are
 * those rows matched to their owners, and last the owners are tested for enough names and the
 * subjects for completeness. Faults pile up in one report, so a single run shows them all.
 */
#include "data/name_table_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "data/local_data.h"
#include "data/name_lists.h"
#include "data/skill_data.h"
#include "data/table_fields.h"
#include "data/utf8_text.h"

namespace {

struct Owner {
  int line = 0;  // its kind-1 row
  std::string name;
  // A set, so that a repeated name does not count towards the number needed.
  std::set<std::string, std::less<>> knowledge;
};

// Good for one run, since the report and maps fill up as it goes. It keeps only a reference to the
// lines, which must outlive it and must not be empty, because CheckHeader reads the first one.
class Checker {
 public:
  explicit Checker(const std::vector<std::string>& lines) : lines_(lines) {}

  NameTableReport Run() {
    CheckHeader();
    for (size_t i = 1; i < lines_.size(); ++i) CheckRow(static_cast<int>(i) + 1, lines_[i]);
    // Must follow the loop over all rows and precede CheckCatalogue, which counts the names
    // attached here.
    CheckKnowledgeOwners();
    CheckCatalogue();
    // The late checks add faults for early lines, so sorting restores line order; being stable, it
    // keeps faults of one line in the order they were found.
    std::stable_sort(report_.faults.begin(), report_.faults.end(),
                     [](const NameTableFault& a, const NameTableFault& b) { return a.line < b.line; });
    report_.subjects = static_cast<int>(subjects_.size());
    return report_;
  }

 private:
  void Fault(int line, std::string reason) { report_.faults.push_back({line, std::move(reason)}); }

  void CheckHeader() {
    if (!IsUtf8(lines_.front())) return Fault(1, "not UTF-8 text");
    const std::vector<std::string_view> fields = SplitFields(lines_.front());
    // A second field of "1" or "2" marks a data row. The loop in Run starts at the second line, so
    // a table without a header would lose its first entry unnoticed.
    if (fields.size() < 4 || fields[1] == "1" || fields[1] == "2")
      Fault(1, "the first line must be a header of at least 4 fields");
  }

  void CheckRow(int line, std::string_view text) {
    // A name that is not UTF-8 would be drawn as replacement marks.
    if (!IsUtf8(text)) return Fault(line, "not UTF-8 text");
    const std::vector<std::string_view> fields = SplitFields(text);
    if (fields.size() < 4) {
      Fault(line, text.empty() ? "empty line" : "short line: " + std::to_string(fields.size()) + " fields, 4 needed");
      return;
    }
    if (fields[1] != "1" && fields[1] != "2") return;  // other kinds are skipped by design
    const std::optional<int> id = ParseWhole(fields[3]);
    if (!id) {
      Fault(line, "id \"" + std::string(fields[3]) + "\" is not a whole number");
      return;
    }
    const std::string name(fields[2]);
    // No return here: the row is still registered, so an empty name does not also make its
    // knowledge rows look ownerless.
    if (name.empty()) Fault(line, "empty name");
    if (fields[1] == "1")
      CheckOwnerRow(line, *id, name);
    else
      knowledgeRows_.push_back({line, *id, name});
  }

  // Ids from 101 to 120 are bosses and go to their own map. Anything below 101 is judged as a
  // subject, so id 50 is reported as a subject out of range.
  void CheckOwnerRow(int line, int id, const std::string& name) {
    const bool boss = id >= kBossIdBase;
    if (boss && id >= kBossIdEnd) {
      Fault(line, "boss id " + std::to_string(id) + " is beyond " + std::to_string(kBossIdEnd - 1));
      return;
    }
    if (!boss && (id < 1 || id > SkillData::kSubjects)) {
      Fault(line, "subject id " + std::to_string(id) + " is outside 1-17");
      return;
    }
    auto& owners = boss ? bosses_ : subjects_;
    // The first row with an id keeps it, and a second one changes nothing.
    if (owners.count(id)) {
      Fault(line, (boss ? "boss id " : "subject id ") + std::to_string(id) + " is listed twice");
      return;
    }
    if (!boss) {
      const std::string expected = SkillData::GetSubName(id);
      if (name != expected) Fault(line, "subject " + std::to_string(id) + " must be named " + expected);
      // Exam mode picks a subject by its position, so the rows keep to id order.
      if (id < lastSubjectId_) Fault(line, "subject " + std::to_string(id) + " comes after a higher id");
      // Keeps the highest id so far, so a single straggler is blamed alone: 1, 3, 2, 4 faults only
      // the 2.
      lastSubjectId_ = std::max(lastSubjectId_, id);
    }
    // Reached even after a wrong name or order, so the subject is not reported as missing too.
    owners[id] = Owner{line, name, {}};
  }

  void CheckKnowledgeOwners() {
    for (const KnowledgeRow& row : knowledgeRows_) {
      auto& owners = row.id >= kBossIdBase ? bosses_ : subjects_;
      const auto owner = owners.find(row.id);
      if (owner == owners.end()) {
        Fault(row.line, "knowledge id " + std::to_string(row.id) + " names no subject or boss of the table");
      } else if (!owner->second.knowledge.insert(row.name).second) {
        // The insert in the condition above does the attaching; it fails only when the owner
        // already has that name.
        Fault(row.line, "knowledge name " + row.name + " repeated for id " + std::to_string(row.id));
      }
    }
  }

  // A shortage is reported on the owner's own row. A missing subject has no row, so it is put on
  // the last line. Only subjects are required; a table without bosses passes.
  void CheckCatalogue() {
    for (const auto* owners : {&subjects_, &bosses_})
      for (const auto& [id, owner] : *owners)
        if (static_cast<int>(owner.knowledge.size()) < kMinKnowledgeNames)
          Fault(owner.line, owner.name + " has " + std::to_string(owner.knowledge.size()) + " knowledge names, " +
                                std::to_string(kMinKnowledgeNames) + " needed");
    const int last = static_cast<int>(lines_.size());
    for (int id = 1; id <= SkillData::kSubjects; ++id)
      if (!subjects_.count(id))
        Fault(last, "subject " + std::to_string(id) + " " + SkillData::GetSubName(id) + " is missing");
  }

  struct KnowledgeRow {
    int line;
    int id;
    std::string name;
  };

  const std::vector<std::string>& lines_;
  NameTableReport report_;
  std::map<int, Owner> subjects_;
  std::map<int, Owner> bosses_;
  std::vector<KnowledgeRow> knowledgeRows_;
  int lastSubjectId_ = 0;
};

}  // namespace

NameTableReport CheckNameTable(const std::vector<std::string>& lines) {
  // The checker reads the first line unconditionally, so a table without lines has to be answered
  // here.
  if (lines.empty()) return {{{1, "the table is empty"}}, 0};
  return Checker(lines).Run();
}

std::optional<NameTableReport> CheckNameTableFile(const engine::DataFolder& folder) {
  // The number matters only for maps, so the 1 has no effect on the path.
  const std::optional<std::string> text = folder.ReadText(LocalData::TablePath("name", 1));
  if (!text) return std::nullopt;
  return CheckNameTable(LocalData::CutLines(*text));
}
