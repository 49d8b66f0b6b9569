// The Windows package as a user gets it: unzipped into a fresh folder, it
// holds the executable and its read-mes and nothing else, the executable is
// the one every Windows case ran, stripped, with no DLL beside it and the
// project's version in its resource, and it converts the worked example.
// The read-mes are UTF-8 with a byte-order mark and Windows line ends, the
// checksum beside the zip is the zip's, and a second build of the same
// sources in another tree gives the same zip, byte for byte. Both read-mes
// name every message the tool's source can print and every reason it can
// give, with the messages each reason can follow; both tell what to type
// when the report comes out empty and how to free drive E:, and neither
// has the report made in the program's own folder. Both give the lines for
// PowerShell beside those for the command prompt, say that arguments are
// ignored, how to read the files in a console, how to check the zip's
// checksum, and what to do where Windows blocks an unsigned program.

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "convert/messages.h"
#include "end_to_end/errno_names.h"
#include "end_to_end/run_tool.h"
#include "end_to_end/wine.h"
#include "fixtures.h"

namespace {

const std::string kPackage = BERICHTE_WINDOWS_PACKAGE;
const std::string kPackageAgain = BERICHTE_WINDOWS_PACKAGE_AGAIN;
const std::string kVersion = BERICHTE_VERSION;
const std::string kUtf8Bom = "\xEF\xBB\xBF";

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') names.insert(entry->d_name);
    closedir(dir);
  }
  return names;
}

// How Windows resources store their strings.
std::string utf16(const std::string& ascii) {
  std::string wide;
  for (const char c : ascii) wide += std::string{c, '\0'};
  return wide;
}

uint32_t little_endian(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

class WindowsPackageTest : public testing::Test {
 protected:
  void SetUp() override {
    if (kWindowsExe.empty()) GTEST_SKIP() << "no Windows package: MinGW-w64 was not found";
    unpacked_ = make_temp_dir();
    const std::string unzip =
        "cd '" + unpacked_ + "' && cmake -E tar xf '" + kPackage + "' >/dev/null";
    ASSERT_EQ(std::system(unzip.c_str()), 0) << kPackage;
    exe_ = read_file(unpacked_ + "/berichte.exe");
  }
  void TearDown() override {
    if (!unpacked_.empty()) remove_tree(unpacked_);
  }

  std::string unpacked_;
  std::string exe_;
};

TEST_F(WindowsPackageTest, HoldsTheExecutableThatWasTestedAndItsReadMes) {
  EXPECT_EQ(names_in(unpacked_),
            (std::set<std::string>{"berichte.exe", "LIESMICH.txt", "README.txt"}));
  EXPECT_EQ(exe_, read_file(kWindowsExe)) << "the Windows cases ran another executable";
  for (const char* readme : {"/LIESMICH.txt", "/README.txt"}) {
    const std::string text = read_file(unpacked_ + readme);
    const std::string heading = kUtf8Bom + "berichte " + kVersion + "\r\n";
    EXPECT_EQ(text.compare(0, heading.size(), heading), 0)
        << readme << " does not start with the UTF-8 mark and its heading";
    EXPECT_NE(text.find("E:\\Downloads\\Pelmora\\htdocs\\"), std::string::npos) << readme;
    size_t bare = 0;
    for (size_t i = 0; i < text.size(); ++i)
      bare += (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ||
              (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    EXPECT_EQ(bare, 0u) << readme << " has line ends other than carriage return and line feed";
    EXPECT_EQ(text.compare(text.size() - 2, 2, "\r\n"), 0) << readme;
  }
}

TEST_F(WindowsPackageTest, GermanReadMeWritesItsUmlautsAndEszettInUtf8) {
  const std::string text = read_file(unpacked_ + "/LIESMICH.txt");
  // "führt", "Einträge", "größer" and "Öffnen" in UTF-8.
  EXPECT_NE(text.find("Jede f\303\274hrt ihre Eintr\303\244ge"), std::string::npos);
  EXPECT_NE(text.find("2 GiB oder gr\303\266\303\237er"), std::string::npos);
  EXPECT_NE(text.find("\r\n\303\226ffnen Sie"), std::string::npos);
  for (const char* spelt : {"fuehrt", "groesser", "Oeffnen", "muessen", "unvollstaendig"})
    EXPECT_EQ(text.find(spelt), std::string::npos) << spelt << " in two letters";
}

// The texts of the Windows C runtime (msvcrt) for the errors whose reason
// the tool passes on, and the messages ("cannot <verb> ...") each can follow
// there. Creating the report and opening and reading a page meet the
// runtime's own table of Windows' errors: a folder, a write-protected drive,
// a drive that is not ready and a read fault all come out as EACCES, a path
// that is gone as ENOENT (a page's is a missing page, told by no message),
// whatever the table lacks as EINVAL, and none as EIO. A failed write of the
// report takes the tool's own mapping instead, whose last resort is EIO.
struct RuntimeReason {
  std::string text;
  std::set<std::string> follows;
};
const std::map<std::string, RuntimeReason> kRuntimeReasons = {
    {"EACCES", {"Permission denied", {"create", "read", "write"}}},
    {"ENOENT", {"No such file or directory", {"create"}}},
    {"ENOSPC", {"No space left on device", {"create", "write"}}},
    {"EFBIG", {"File too large", {"write"}}},
    {"ENOMEM", {"Not enough space", {"create", "read", "write"}}},
    {"EIO", {"Input/output error", {"write"}}},
    {"EROFS", {"Read-only file system", {"write"}}},
    {"EINVAL", {"Invalid argument", {"create", "read"}}},
};

// Whether one line of `text` holds `first` and, after it, `then`.
bool line_holds(const std::string& text, const std::string& first, const std::string& then) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(first);
    if (at != std::string::npos && line.find(then, at + first.size()) != std::string::npos)
      return true;
  }
  return false;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The verb of a message: "read" for "cannot read ".
std::string verb_of(const std::string& subject) {
  const size_t start = subject.find(' ') + 1;
  return subject.substr(start, subject.find(' ', start) - start);
}

// The row of `reason` in a read-me's table of reasons, as the verbs of the
// messages its first line says it follows; nullopt where there is no row.
std::optional<std::set<std::string>> row_of(const std::vector<std::string>& lines,
                                            const std::string& reason) {
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != "  " + reason) continue;
    std::set<std::string> verbs;
    static const std::regex message(R"(cannot (\w+))");
    for (auto match = std::sregex_iterator(lines[i + 1].begin(), lines[i + 1].end(), message);
         match != std::sregex_iterator(); ++match)
      verbs.insert((*match)[1]);
    return verbs;
  }
  return std::nullopt;
}

TEST_F(WindowsPackageTest, ReadMesNameEveryMessageAndReason) {
  for (const std::string& name : errno_names_in(std::string(BERICHTE_SOURCE_DIR) + "/src/convert"))
    EXPECT_EQ(kRuntimeReasons.count(name), 1u)
        << name << " can reach a message: give the C runtime's text for it in kRuntimeReasons";

  for (const char* readme : {"/LIESMICH.txt", "/README.txt"}) {
    SCOPED_TRACE(readme);
    const std::string text = read_file(unpacked_ + readme);
    const std::vector<std::string> lines = lines_of(text);
    for (const Message& message : kEveryMessage) {
      const std::string what(message.what), reason(message.reason);
      EXPECT_TRUE(line_holds(text, std::string(kToolName) + ": " + what, ": " + reason))
          << "no line \"" << kToolName << ": " << what
          << "...: " << (reason.empty() ? "..." : reason) << "\"";
      if (!reason.empty()) {
        EXPECT_EQ(row_of(lines, reason), std::set<std::string>{verb_of(what)})
            << "reason not named, or not with its message: " << reason;
      }
    }
    for (const std::string_view reason : kPageReasons)
      EXPECT_EQ(row_of(lines, std::string(reason)),
                std::set<std::string>{verb_of(std::string(kCannotRead))})
          << "reason not named, or not with its message: " << reason;
    for (const auto& [name, reason] : kRuntimeReasons)
      EXPECT_EQ(row_of(lines, reason.text), reason.follows)
          << "reason not named, or not with the messages it can follow: " << reason.text;
  }
}

// The lines of the section under `heading`, up to the next heading, a line
// underlined with dashes.
std::set<std::string> section_of(const std::vector<std::string>& lines,
                                 const std::string& heading) {
  const auto is_underline = [](const std::string& line) {
    return !line.empty() && line.find_first_not_of('-') == std::string::npos;
  };
  std::set<std::string> section;
  auto line = std::find(lines.begin(), lines.end(), heading);
  if (line == lines.end() || line + 1 == lines.end() || !is_underline(line[1])) return section;
  for (line += 2; line != lines.end() && !(line + 1 != lines.end() && is_underline(line[1]));
       ++line)
    section.insert(*line);
  return section;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// What a user types to find why a report came out empty, and to free the
// letter E: for subst; and no folder for the report that is the program's
// own, which Windows, ignoring case, takes for the same folder.
TEST_F(WindowsPackageTest, ReadMesSayWhatToCheckAndWhereToRun) {
  const struct {
    const char* readme;
    const char* empty_report;  // the heading of its section
  } readmes[] = {{"/LIESMICH.txt", "Ein leerer Bericht"}, {"/README.txt", "An empty report"}};
  for (const auto& r : readmes) {
    SCOPED_TRACE(r.readme);
    const std::string text = read_file(unpacked_ + r.readme);
    const std::vector<std::string> lines = lines_of(text);
    EXPECT_NE(text.find("diskmgmt.msc"), std::string::npos) << "nothing frees a drive E: in use";

    const std::set<std::string> section = section_of(lines, r.empty_report);
    ASSERT_FALSE(section.empty()) << "no section " << r.empty_report;
    // The drive letter, the folder and the page names.
    for (const char* command :
         {"    dir E:\\", "    subst", "    dir E:\\Downloads\\Pelmora\\htdocs\\",
          "    dir E:\\Downloads\\Pelmora\\htdocs\\akt*"})
      EXPECT_EQ(section.count(command), 1u) << command << " not in " << r.empty_report;

    const std::string run = "\\berichte.exe";
    std::set<std::string> program_folders;
    for (const std::string& line : lines)
      if (line.compare(0, 4, "    ") == 0 && line.size() > 4 + run.size() &&
          line.compare(line.size() - run.size(), run.size(), run) == 0)
        program_folders.insert(lower(line.substr(4, line.size() - 4 - run.size())));
    ASSERT_FALSE(program_folders.empty()) << "no command that runs berichte.exe";
    for (const std::string& line : lines)
      for (const std::string command : {"    mkdir ", "    cd /d ", "    cd "})
        if (line.compare(0, command.size(), command) == 0) {
          EXPECT_EQ(program_folders.count(lower(line.substr(command.size()))), 0u)
              << line << ": the program's own folder";
        }
  }
}

// What a section must hold: a command on a line of its own, a command that
// begins a line, or words within one line.
enum class Holds { kLine, kLineStart, kWords };
struct Want {
  Holds holds;
  std::string text;
};

bool section_holds(const std::set<std::string>& section, const Want& want) {
  for (const std::string& line : section) {
    switch (want.holds) {
      case Holds::kLine:
        if (line == want.text) return true;
        break;
      case Holds::kLineStart:
        if (line.compare(0, want.text.size(), want.text) == 0) return true;
        break;
      case Holds::kWords:
        if (line.find(want.text) != std::string::npos) return true;
        break;
    }
  }
  return false;
}

// The lines for the console a user opens, cmd or PowerShell; how to read
// the read-me and the report there; the zip's checksum on every Windows;
// and the way past SmartScreen, in the words Windows shows in the
// read-me's language.
TEST_F(WindowsPackageTest, ReadMesServeBothConsolesAndSayWhatWindowsAsks) {
  const std::string zip = "berichte-" + kVersion + "-win64.zip";
  const struct {
    const char* readme;
    const char* running;  // the headings of its sections
    const char* status;
    const char* console;
    const char* checksum;
    const char* blocked;
    std::vector<std::string> windows_words;  // SmartScreen's and Smart App Control's
  } readmes[] = {
      {"LIESMICH.txt",
       "Starten",
       "Was das Programm ausgibt",
       "Die Dateien in der Eingabeaufforderung lesen",
       "Die Zip-Datei pr\303\274fen",
       "Wenn Windows das Programm blockiert",
       {"\"Der Computer wurde durch Windows gesch\303\274tzt\"", "\"Weitere Informationen\"",
        "\"Trotzdem ausf\303\274hren\"", "\"Zulassen\"", "Intelligente App-Steuerung"}},
      {"README.txt",
       "Running it",
       "What it tells you",
       "Reading the files in a console",
       "Checking the zip",
       "If Windows blocks the program",
       {"\"Windows protected your PC\"", "\"More info\"", "\"Run anyway\"", "\"Unblock\"",
        "Smart App Control"}},
  };
  for (const auto& r : readmes) {
    SCOPED_TRACE(r.readme);
    const std::vector<std::string> lines = lines_of(read_file(unpacked_ + "/" + r.readme));
    std::vector<Want> blocked;
    for (const std::string& words : r.windows_words) blocked.push_back({Holds::kWords, words});
    const std::vector<std::pair<const char*, std::vector<Want>>> sections = {
        {r.running,
         {{Holds::kLineStart, "    cd /d C:\\"},
          {Holds::kLineStart, "    cd C:\\"},  // PowerShell's, which knows no /d
          {Holds::kLine, "    .\\berichte.exe"},
          {Holds::kWords, "berichte /?"},
          {Holds::kWords, "berichte --help"}}},
        {r.status, {{Holds::kLine, "    echo %ERRORLEVEL%"}, {Holds::kLine, "    $LASTEXITCODE"}}},
        {r.console,
         {{Holds::kLine, std::string("    notepad ") + r.readme},
          {Holds::kLine, "    notepad berichte.txt"},
          {Holds::kLine, "    chcp 65001"},
          {Holds::kLine, std::string("    type ") + r.readme},
          {Holds::kLine, "    chcp 1252"},
          {Holds::kLine, "    type berichte.txt"}}},
        {r.checksum,
         {{Holds::kWords, zip + ".sha256"},
          {Holds::kLine, "    certutil -hashfile " + zip + " SHA256"},
          {Holds::kLine,
           "    (Get-FileHash " + zip + ").Hash -eq (Get-Content " + zip + ".sha256).Split()[0]"}}},
        {r.blocked, blocked},
    };
    for (const auto& [heading, wants] : sections) {
      const std::set<std::string> section = section_of(lines, heading);
      ASSERT_FALSE(section.empty()) << "no section " << heading;
      for (const Want& want : wants)
        EXPECT_TRUE(section_holds(section, want)) << "\"" << want.text << "\" not in " << heading;
    }
  }
}

TEST_F(WindowsPackageTest, ExecutableIsStrippedSelfContainedAndVersioned) {
  ASSERT_GT(exe_.size(), 0x40u);
  ASSERT_EQ(exe_.compare(0, 2, "MZ"), 0);
  const size_t pe = little_endian(exe_, 0x3C, 4);
  ASSERT_EQ(exe_.compare(pe, 4, std::string("PE\0\0", 4)), 0);
  EXPECT_EQ(little_endian(exe_, pe + 16, 4), 0u) << "the executable keeps its symbol table";
  for (const char* dll : {"libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll"})
    EXPECT_EQ(exe_.find(dll), std::string::npos) << "needs " << dll;
  for (const std::string& text : {std::string("ProductName"), std::string("FileVersion"),
                                  std::string("berichte.exe"), kVersion})
    EXPECT_NE(exe_.find(utf16(text)), std::string::npos)
        << "no " << text << " in the version resource";
}

TEST_F(WindowsPackageTest, UnpackedExecutableConvertsTheWorkedExample) {
  if (kWine.empty()) GTEST_SKIP() << "Wine was not found";
  ASSERT_NO_FATAL_FAILURE(ensure_wine_prefix());
  const std::string drive = make_temp_dir();
  const std::string site = drive + "/Downloads/Pelmora/htdocs";
  ASSERT_EQ(std::system(("mkdir -p '" + site + "'").c_str()), 0);
  write_file(site + "/akt2003.htm", kPage2003);
  ASSERT_NO_FATAL_FAILURE(point_drive_e_at(drive));
  const std::string work = make_temp_dir();

  const RunResult run = run_in(work, {kWine, unpacked_ + "/berichte.exe"}, wine_env());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(read_file(work + "/berichte.txt"),
            "12.05.2003\r\nSommerfest im Park\r\nberichte/fest.htm\r\nbilder/fest.jpg\r\n"
            "03.07.2003\r\nStadtlauf\r\nberichte/lauf.htm\r\nbilder/fest.jpg\r\n");
  remove_tree(work);
  remove_tree(drive);
}

bool is_lower_hex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(WindowsPackageFilesTest, ChecksumBesideThePackageIsTheZipsInSha256sumForm) {
  if (kWindowsExe.empty()) GTEST_SKIP() << "no Windows package: MinGW-w64 was not found";
  const std::string name = "berichte-" + kVersion + "-win64.zip";
  ASSERT_EQ(kPackage.substr(kPackage.size() - name.size()), name);
  const std::string line = read_file(kPackage + ".sha256");
  ASSERT_EQ(line.size(), 64 + 2 + name.size() + 1) << line;
  const std::string hash = line.substr(0, 64);
  EXPECT_TRUE(is_lower_hex(hash)) << line;
  EXPECT_EQ(line.substr(64), "  " + name + "\n");

  const RunResult sum = run_in(".", {"cmake", "-E", "sha256sum", kPackage});
  ASSERT_EQ(sum.status, 0) << sum.err;
  EXPECT_EQ(sum.out.substr(0, 64), hash) << "the checksum is not the zip's";
}

TEST(WindowsPackageFilesTest, SecondBuildInAnotherTreeGivesTheSameZip) {
  if (kWindowsExe.empty()) GTEST_SKIP() << "no Windows package: MinGW-w64 was not found";
  const std::string first = read_file(kPackage);
  const std::string again = read_file(kPackageAgain);
  ASSERT_FALSE(first.empty());
  size_t at = 0;
  while (at < first.size() && at < again.size() && first[at] == again[at]) ++at;
  EXPECT_TRUE(at == first.size() && at == again.size())
      << kPackage << " (" << first.size() << " bytes) and " << kPackageAgain << " (" << again.size()
      << " bytes) differ from offset " << at;
}

}  // namespace
