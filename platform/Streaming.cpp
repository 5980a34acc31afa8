#include "platform/Streaming.h"

namespace rtl
{
// Placeholder until the form reader lands.
std::int64_t TReader::ReadInteger()
{
    return 0;
}
void TWriter::WriteInteger(std::int64_t) {}
} // namespace rtl
