// Loaded into a program that a test starts: the replacing of a template takes two seconds longer, as on a
// slow network share, so that saves that two programs start together overlap.

#include <chrono>
#include <dlfcn.h>
#include <string_view>
#include <thread>

extern "C" int rename(const char* antes, const char* despues)
{
    if (std::string_view(despues).ends_with(".zempa"))
        std::this_thread::sleep_for(std::chrono::seconds(2));
    static const auto propia =
        reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return propia(antes, despues);
}
