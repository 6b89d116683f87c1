// zelo-engine: the engine on the command line.
//   zelo-engine call <Interface>.<operation> [FILE]   arguments as a JSON array
//   zelo-engine catalog                               the catalogue as JSON
//   zelo-engine show FILE                             a readable panel and hit
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "api/catalog.h"
#include "api/operations.h"
#include "cli/show.h"
#include "core/common/error.h"

namespace {

int usage() {
  std::cerr << "usage:\n"
               "  zelo-engine call <Interface>.<operation> [FILE]\n"
               "  zelo-engine catalog\n"
               "  zelo-engine show FILE\n"
               "operations:\n";
  for (const std::string& name : zelo::operation_names()) std::cerr << "  " << name << "\n";
  return 2;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  try {
    if (command == "call" && argc >= 3 && argc <= 4) {
      std::cout << zelo::call_operation_text(argv[2], read_input(argc == 4 ? argv[3] : nullptr)) << "\n";
      return 0;
    }
    if (command == "catalog" && argc == 2) {
      std::cout << zelo::export_catalog().dump(1) << "\n";
      return 0;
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
