/*
 * Checks that a method is found only when class, name and signature all match, and that a call
 * without a match gives nullopt.
 */
#include "Engine/Platform/HostMethods.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

TEST(MethodTable, TellsMethodsApartByClassNameAndSignature)
{
    MethodTable table;
    table.define({"Bridge", "twice", "(I)I"}, [](const ValueVector& arguments) { return arguments[0].asInt() * 2; });
    EXPECT_EQ(table.call({"Bridge", "twice", "(I)I"}, {21}), Value(42));
    EXPECT_EQ(table.call({"Bridge", "twice", "(F)I"}, {21}), std::nullopt);
    EXPECT_EQ(table.call({"Other", "twice", "(I)I"}, {21}), std::nullopt);
}

TEST(MethodTable, AMethodMayRemoveItself)
{
    MethodTable table;
    const MethodName once{"Bridge", "once", "()V"};
    table.define(once, [&, answer = std::string(100, 'x')](const ValueVector&) {
        // This drops the table's entry while its function still runs; the captured text, read
        // afterwards, must still be alive.
        table.undefine(once);
        return answer;
    });
    EXPECT_EQ(table.call(once), Value(std::string(100, 'x')));
    EXPECT_FALSE(table.has(once));
}

} // namespace
} // namespace obrin
