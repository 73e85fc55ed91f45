// The server's version check, "response.txt", which every store of the save waits for.
#include "FuzzEngine.h"
#include "engine/data/Json.h"
#include "player/ResponseData.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<ResponseData> response = FromJson<ResponseData>(fuzz::AsText(data, size));
    if (!response) return 0;

    // The two parsed values are compared, not the texts, since the input may differ from the
    // written form in spacing or order and still mean the same. The test of the second result
    // comes first in the condition, because the later parts dereference it.
    const std::optional<ResponseData> again = FromJson<ResponseData>(ToJson(*response));
    fuzz::Require(again && again->msg == response->msg && again->androidURL == response->androidURL &&
                      again->androidVersion == response->androidVersion &&
                      again->androidResVersion == response->androidResVersion,
                  "what the check reads is written back unchanged");
    return 0;
}
