#pragma once
// Where the maker of the program can be reached: the host named in the About
// window, the page its "check for updates" button opens and the address error
// reports go to. They are settings ("maker/host", "maker/page",
// "maker/reportAddress" in the program's settings), with neutral
// placeholders until a distributor fills them in.

#include <QString>

namespace MakerContact {

QString host();
QString page();
QString reportAddress();

} // namespace MakerContact
