/*
 * Lets a test play the host. A method's text form is split into owner, name and signature, and a
 * function is defined under it that files its arguments in `calls_` and gives a fixed result.
 * Calls the other way go through `NativeMethods`.
 */
#include "Tests/Support/Game/FakeHostTest.h"

#include "Engine/Scene/Director.h"

namespace obrin {

namespace {

// "ValueToObjectBridge.transInt(I)O" becomes the owner "ValueToObjectBridge", the name "transInt"
// and the signature "(I)Ljava/lang/Object;". Each S or O after the bracket is replaced, so class
// names can't be written out there. A text without a bracket makes `substr` throw.
struct SpelledOut {
    explicit SpelledOut(const std::string& method)
    {
        const std::size_t dot = method.find('.');
        const std::size_t bracket = method.find('(');
        owner = method.substr(0, dot);
        name = method.substr(dot + 1, bracket - dot - 1);
        for (const char type : method.substr(bracket)) {
            signature += type == 'S' ? "Ljava/lang/String;" : type == 'O' ? "Ljava/lang/Object;" : std::string(1, type);
        }
    }

    operator MethodName() const { return {owner, name, signature}; }

    std::string owner;
    std::string name;
    std::string signature;
};

} // namespace

void FakeHostTest::offer(const std::string& method, const Value& result)
{
    HostMethods::getInstance()->define(SpelledOut(method), [this, method, result](const ValueVector& arguments) {
        calls_[method].push_back(arguments);
        return result;
    });
}

void FakeHostTest::offerBoxing()
{
    for (const std::string method : {"transInt(I)O", "transDouble(D)O", "transSafeString([B)O"}) {
        HostMethods::getInstance()->define(SpelledOut("ValueToObjectBridge." + method),
                                           [](const ValueVector& arguments) { return arguments.at(0); });
    }
}

ValueVector FakeHostTest::lastCallOf(const std::string& method)
{
    // The key is the exact text given to `offer`, so another spelling of the same method finds no
    // calls.
    if (calls_[method].empty()) {
        ADD_FAILURE() << method << " was not called";
        return {};
    }
    return calls_[method].back();
}

void FakeHostTest::answer(const std::string& method, const ValueVector& arguments)
{
    EXPECT_TRUE(NativeMethods::getInstance()->call(SpelledOut(method), ValueVector(arguments)))
        << method << " is not defined";
}

void FakeHostTest::settle()
{
    Director::getInstance()->finishPendingWork();
}

} // namespace obrin
