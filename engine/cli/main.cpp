// zelo-engine: the engine on the command line.
//   zelo-engine call <Interface>.<operation> [FILE]   arguments as a JSON array;
//                                                     progress on stderr when it is a terminal
//   zelo-engine catalog                               the catalogue as JSON
//   zelo-engine show FILE                             a readable panel and hit
//   zelo-engine convert good2zelo|zelo2good FILE      artifact files between the
//                                                     scanners' format and the own
//   zelo-engine --version | --help
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include <fmt/format.h>

#include "api/catalog.h"
#include "api/good_format.h"
#include "api/operations.h"
#include "cli/terminal_progress.h"
#include "cli/show.h"
#include "core/common/error.h"
#include "zelo_version.h"

namespace {

// On standard error for a wrong command line, on standard output when asked for.
int usage(std::ostream& out = std::cerr, int status = 2) {
  out << "usage:\n"
         "  zelo-engine call <Interface>.<operation> [FILE]\n"
         "  zelo-engine catalog\n"
         "  zelo-engine show FILE\n"
         "  zelo-engine convert good2zelo|zelo2good FILE\n"
         "  zelo-engine --version\n"
         "  zelo-engine --help\n"
         "operations:\n";
  for (const std::string& name : zelo::operation_names()) out << "  " << name << "\n";
  return status;
}

std::string read_input(const char* path) {
  if (path == nullptr || std::string(path) == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw zelo::EngineError(fmt::format("cannot read {}", path));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Left-out artifacts are told on standard error, so that standard output stays the file.
void tell_skipped(const std::vector<zelo::GoodSkip>& skipped) {
  for (const zelo::GoodSkip& s : skipped) {
    if (s.reason == "unknownSet") std::cerr << fmt::format("left out {} of unknown set {}\n", s.count, s.key);
    else if (s.reason == "rarity") std::cerr << fmt::format("left out {} of rarity {}: no main-stat values\n", s.count, s.key);
    else std::cerr << fmt::format("left out {} of a piece the set lacks: {}\n", s.count, s.key);
  }
}

int convert(const std::string& direction, const char* path) {
  const zelo::Json input = zelo::parse_json(read_input(path));
  if (direction == "good2zelo") {
    const zelo::GoodToZelo out = zelo::good_to_zelo(input);
    std::cout << out.file.dump(1) << "\n";
    tell_skipped(out.skipped);
    for (const zelo::GoodRefusal& r : out.refused)
      std::cerr << fmt::format("left out {} ({}): {}\n", r.entry, r.piece, r.reason);
    return 0;
  }
  const zelo::ZeloToGood out = zelo::zelo_to_good(input);
  std::cout << out.file.dump(1) << "\n";
  if (out.unknown_sets > 0) std::cerr << fmt::format("left out {} of unknown sets\n", out.unknown_sets);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (argc == 2 && (command == "--help" || command == "-h")) return usage(std::cout, 0);
  if (argc == 2 && command == "--version") {
    std::cout << "zelo-engine " << ZELO_VERSION << "\n";
    return 0;
  }
  try {
    if (command == "call" && argc >= 3 && argc <= 4) {
      // Progress is for a person watching: a file or a pipe gets none.
      zelo::RunControl control;
      if (isatty(STDERR_FILENO)) control.on_progress = zelo::terminal_progress(stderr);
      std::cout << zelo::call_operation_text(argv[2], read_input(argc == 4 ? argv[3] : nullptr), control) << "\n";
      return 0;
    }
    if (command == "catalog" && argc == 2) {
      std::cout << zelo::export_catalog().dump(1) << "\n";
      return 0;
    }
    if (command == "convert" && argc >= 3 && argc <= 4 &&
        (std::string(argv[2]) == "good2zelo" || std::string(argv[2]) == "zelo2good")) {
      return convert(argv[2], argc == 4 ? argv[3] : nullptr);
    }
    if (command == "show" && argc == 3) {
      std::cout << zelo::show_setup(read_input(argv[2]));
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return usage();
}
