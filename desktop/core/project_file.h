#pragma once
// Reading and writing the project file: the current format (.kv8d) and the
// two older generations (.kvd: 2012 and 6.0), which are read only.
#include <optional>
#include <string>

#include "program_data.h"

namespace korvan::desk {

// The file text the project is saved as (lines ended by CR LF). Normalises
// the model first, as saving does: METHOD follows from PD, the unused one
// of PD and LPD becomes 0, IPENT and IChart are cleared with a given design
// load, DIALIM := DSTART with multiple lengths, Yesnewversion := 1, and ID2
// := 0 when a rock or decomposed-rock layer is written.
std::string ProjectFileText(TProgramData& project);

// Writes the project to its FileName. The text goes to a temporary file in
// the same directory that then replaces the old file, so a failed save
// never leaves a half-written project. Marks the project unchanged.
// Raises EInOutError when the file cannot be written.
void Save(TProgramData& project);

// Readers. Each builds a new project; on a damaged or missing file they
// raise EInOutError with the reader's text and the caller keeps its project.
TProgramData ReadVersion8(const std::string& fileName);
TProgramData ReadPrevVersions(const std::string& fileName, bool isNewVer);
// Same, from text in memory (fileName becomes the project's FileName).
TProgramData ReadVersion8Text(const std::string& text, const std::string& fileName);
TProgramData ReadPrevVersionsText(const std::string& text, const std::string& fileName, bool isNewVer);

// The generations of the project file. Only the current one is written.
enum class TProjectGeneration { Current, Y2012, V60 };
const char* GenerationName(TProjectGeneration gen);
// The generation whose record 3 (line 3) holds that many values: 10 or 11
// the current one, 6 the 2012 one, 4 or 5 the 6.0 one.
std::optional<TProjectGeneration> GenerationOfCount(int valuesInRecord3);
// The generation an Open-dialog filter chooses: 1 the current one, 2 the
// 2012 one, 3 the 6.0 one; any other (0, or 4 "All Files") chooses none.
std::optional<TProjectGeneration> GenerationOfFilter(int filter);

// Reads a project of any generation. Without a chosen generation the file
// tells its own by record 3; a chosen one that the file does not fit is
// refused. Every error names the file, the line and the problem.
TProgramData ReadProjectText(const std::string& text, const std::string& fileName,
                             std::optional<TProjectGeneration> chosen);
// The same from a file, with the generation of an Open-dialog filter
// (GenerationOfFilter: 0 lets the file tell).
TProgramData CreateFromFile(const std::string& fileName, int filter);

}  // namespace korvan::desk
