#pragma once
// A styled text as a plain list of pieces, cut at every line end, each with
// its paragraph's alignment. Layout consumes it from the front a line at a
// time; what is left turns back into a styled text.

#include "timeline/FormattedTextRun.h"

#include <memory>
#include <vector>

class FormattedText {
public:
    std::vector<FormattedTextRun> StyleRuns; // the pieces in text order

    FormattedText() = default;
    // The style runs of text cut at their line ends (normalised to the
    // end-of-line string, also in text's own runs); every piece takes the
    // alignment of the paragraph its style run begins in.
    explicit FormattedText(StyledText &text);
    // A deep copy: the runs are values, so the copy shares nothing.
    FormattedText MakeCopy() const { return *this; }
    // The pieces as style runs, without paragraph alignments.
    std::shared_ptr<StyledText> ToStyledText() const;
    // The first paragraph of text holding pos (both ends inclusive, so a
    // boundary belongs to the earlier paragraph); 0 when none does.
    static int FindParagraph(const StyledText &text, int pos);
};
