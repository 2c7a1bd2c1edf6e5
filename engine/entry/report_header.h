// The opening blocks of the report and the curve report.
#pragma once

#include <ctime>
#include <string>

namespace korvan {

// The text without its trailing blanks, tabs and carriage returns.
std::string trimRight(std::string s);

std::string bannerBlock(const std::string& version);

// Five caption lines naming the project's directory and the run's files.
std::string fileLocationBlock(const std::string& projectPath, const std::string& reportPath,
                              const std::string& plotPath, const std::string& runtimePath);

std::string timeAndDateBlock(const std::tm& when);

}  // namespace korvan
