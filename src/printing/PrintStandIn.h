#pragma once
// What the stand-in PrintThis was last asked to print (until printing is built).

#include <memory>
#include <vector>

class Picture;

namespace PrintStandIn {

struct Request {
    int source = -1;
    int index = -1;
    bool flag = false;
    std::vector<int> events, spans;
    std::shared_ptr<Picture> picture;
    bool withText = false;
};

inline Request &last()
{
    static Request request;
    return request;
}

inline int &count()
{
    static int calls = 0;
    return calls;
}

// How often the stand-in page setup was asked for.
inline int &pageSetups()
{
    static int calls = 0;
    return calls;
}

} // namespace PrintStandIn
