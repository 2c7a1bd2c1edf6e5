/*
 * Builds the report's opening blocks as formatted records: the banner with the version, the
 * file-location captions, and the date and time. splitPath takes a path apart into drive,
 * directory, base name and extension. The location block can then print the project's directory
 * apart from the bare name of each file.
 */
#include "entry/report_header.h"

#include "common/record.h"

namespace korvan {
namespace {

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

struct PathParts {
  std::string drive;      // at most 3 characters
  std::string directory;  // at most 256
  std::string name;       // base name, at most 256
  std::string extension;  // at most 5, with its dot
};

PathParts splitPath(const std::string& path) {
  PathParts p;
  std::string rest = path;
  // A letter and colon at the front is the drive. For example "C:\run\p.kv8d" gives drive "C:",
  // directory "\run\", name "p" and extension ".kv8d".
  if (rest.size() >= 2 && rest[1] == ':') {
    p.drive = rest.substr(0, 2);
    rest = rest.substr(2);
  }
  const auto slash = rest.find_last_of("/\\");
  std::string file = rest;
  if (slash != std::string::npos) {
    p.directory = rest.substr(0, slash + 1);
    file = rest.substr(slash + 1);
  }
  const auto dot = file.find_last_of('.');
  // A dot at position 0, as in ".profile", stays part of the name and gives no extension.
  if (dot != std::string::npos && dot > 0) {
    p.name = file.substr(0, dot);
    p.extension = file.substr(dot);
  } else {
    p.name = file;
  }
  // Each part is cut to its field width.
  p.drive = p.drive.substr(0, 3);
  p.directory = p.directory.substr(0, 256);
  p.name = p.name.substr(0, 256);
  p.extension = p.extension.substr(0, 5);
  return p;
}

std::string fileName(const std::string& path) {
  const PathParts p = splitPath(path);
  return trimRight(p.name + p.extension);
}

}  // namespace

std::string trimRight(std::string s) {
  const auto last = s.find_last_not_of(" \t\r");
  // An all-blank text has no non-blank character and becomes empty.
  s.erase(last == std::string::npos ? 0 : last + 1);
  return s;
}

std::string bannerBlock(const std::string& version) {
  return record("(5X,73('=')//20X,'  KORVAN for Windows, Version ',A12//"
                "20X,'VERTICALLY LOADED DRILLED SHAFT ANALYSIS'//5X,73('=')//)",
                {version});
}

std::string fileLocationBlock(const std::string& projectPath, const std::string& reportPath,
                              const std::string& plotPath, const std::string& runtimePath) {
  const PathParts project = splitPath(projectPath);
  // The directory comes from the project path alone; the report, plot and runtime files are shown
  // by name only.
  return record("(5X,'Path to file locations      : ',A/5X,'Name of input data file     : ',A/"
                "5X,'Name of output file         : ',A/5X,'Name of plot output file    : ',A/"
                "5X,'Name of runtime file        : ',A//)",
                {trimRight(project.drive + project.directory), fileName(projectPath),
                 fileName(reportPath), fileName(plotPath), fileName(runtimePath)});
}

std::string timeAndDateBlock(const std::tm& when) {
  // A month outside 0 to 11 prints as January rather than indexing past the table.
  const int month = when.tm_mon >= 0 && when.tm_mon < 12 ? when.tm_mon : 0;
  return record("(5X,73('-')/26X,'Time and Date of Analysis'/5X,73('-')/"
                "15X,'Date:  ',A,1X,I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2/)",
                {kMonths[month], when.tm_mday, when.tm_year + 1900, when.tm_hour, when.tm_min,
                 when.tm_sec});
}

}  // namespace korvan
