#pragma once

#include "Engine/Platform/HostMethods.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

/// A game whose host is played by the test: it offers methods one by one, reads their calls and answers by hand.
///
/// A method is written "Class.name(arguments)result", with S for a text and O for an object in the signature.
class FakeHostTest : public GameTest {
protected:
    /// Until the next restart the method exists, has its calls recorded and gives the result.
    void offer(const std::string& method, const Value& result = {});
    /// The methods that box numbers and texts, without which no value crosses to the host.
    static void offerBoxing();
    /// The arguments of each call of an offered method.
    const std::vector<ValueVector>& callsOf(const std::string& method) { return calls_[method]; }
    /// Empty, and a failure, when there was none.
    ValueVector lastCallOf(const std::string& method);

    /// Calls a bridge's native method, which must exist.
    static void answer(const std::string& method, const ValueVector& arguments = {});
    /// Lets the worker thread and the main thread's queue run dry.
    static void settle();

private:
    std::map<std::string, std::vector<ValueVector>> calls_;
};

} // namespace obrin
