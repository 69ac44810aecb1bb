#include "simulator/scene/Prose.h"

#include <array>
#include <iterator>
#include <sstream>

namespace skrim::sim {
namespace {

constexpr std::array kHeadings{"The Spring Tides",  "Notes from the Ferry", "Mending the Sea Wall", "A Count of Birds",
                               "The Harbour Light", "Salt and Timber",      "Winter Soundings"};

constexpr std::array kSentences{
    "The river widens below the old mill and turns slowly towards the sea.",
    "At low water a careful walker can reach the island without wetting a boot.",
    "We measured the channel every morning and wrote the depth in a green notebook.",
    "Nobody in the village remembers a winter in which the ferry did not run.",
    "The keeper of the light grows beans and onions behind a wall of driftwood.",
    "By the middle of April the first terns had come back to the shingle bank.",
    "A chart of these waters is out of date before the ink has dried.",
    "Three barges lay at the quay, loaded with brick, barley and coal.",
    "When the wind stands in the east, the tide arrives a quarter of an hour early.",
    "The children sell samphire by the basket to travellers on the coast road.",
    "Our boat was sixteen feet long and leaked only a little on the port side.",
    "Fog came in before noon, and we found our way home by the sound of the bell.",
    "Each gate in the sea wall has its own key and its own stubborn habits.",
    "The marsh looks level from the hill, but it is cut by a hundred hidden creeks.",
    "In the evening we compared our figures with those of the harbour master.",
    "It takes a good carpenter two days to shape and fit a single plank.",
    "Oysters were once so common here that the lanes were paved with their shells.",
    "After the storm the sand had moved, and the buoys had to be laid again.",
    "A heron stood in the shallows for an hour and caught nothing at all.",
    "The school closes for a week in autumn, when the herring are in the bay.",
    "We learned to judge the hour by the colour of the mud along the bank.",
    "Letters reach the outer farms on Tuesday, weather and water permitting.",
    "From the church tower one can follow the whole course of the northern channel.",
    "Frost whitened the reeds, and the geese went over in long uneven lines.",
    "The pilot, who is seventy years old, has never needed to look at a compass.",
    "Much of what follows was told to us over tea in the net loft.",
    "Every spring the meadows are drained, and every winter the sea takes them back.",
    "There is a quiet half hour at the top of the tide when nothing seems to move.",
    "The bridge was promised forty years ago and is still spoken of with hope.",
};

} // namespace

std::string_view headingOfPage(int number)
{
    return kHeadings[unsigned(number) % kHeadings.size()];
}

std::vector<std::string> nextParagraph(cv::RNG& random)
{
    // The count of sentences is prime, so no stride repeats one within a paragraph.
    constexpr int kCount = int(kSentences.size());
    const int first = random.uniform(0, kCount);
    const int stride = random.uniform(1, kCount);
    std::stringstream text;
    for (int i = random.uniform(3, 6); i > 0; --i)
        text << kSentences[(first + i * stride) % kCount] << ' ';
    return {std::istream_iterator<std::string>(text), {}};
}

} // namespace skrim::sim
