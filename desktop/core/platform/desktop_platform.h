#pragma once
// What korvandesk asks of the operating system beyond Qt and the standard
// library, declared once for every platform; the implementation lives in
// platform/<platform>/ (selected by the build).
#include <memory>

namespace korvan::desk::platform {

// The "C" numeric locale for the calling thread while the object lives; the
// thread's previous locale returns afterwards and other threads keep theirs.
// For C libraries that print numbers under the thread's LC_NUMERIC.
class TThreadNumericLocaleC {
public:
    TThreadNumericLocaleC();
    ~TThreadNumericLocaleC();
    TThreadNumericLocaleC(const TThreadNumericLocaleC&) = delete;
    TThreadNumericLocaleC& operator=(const TThreadNumericLocaleC&) = delete;

private:
    struct TState;
    std::unique_ptr<TState> fState;
};

// The command that opens a file with the desktop's default application when
// the user has chosen no text viewer (the file's path follows it).
const char* DefaultViewerCommand();

}  // namespace korvan::desk::platform
