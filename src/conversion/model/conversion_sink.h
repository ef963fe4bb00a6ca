// Where a conversion reports: messages the user must see, and diagnostic lines
// that only a developer reads. The desktop application shows messages in modal
// boxes; the command-line converter prints them; tests record them.
#pragma once

#include <string>

namespace morvane {

enum class MessageKind {
    Problem,  // a file that could not be opened, read or written
    Summary,  // the closing "Done" message of a run
};

class ConversionSink {
public:
    virtual ~ConversionSink() = default;
    virtual void ShowMessage(const std::string& text, MessageKind kind) = 0;
    // One formatted diagnostic, its line ends included.
    virtual void SendDiagnostic(const std::string& text) = 0;
};

}  // namespace morvane
