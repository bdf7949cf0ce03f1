// ink-play STORY.json: plays a compiled story on standard input and output.
#include <fstream>
#include <iostream>
#include <sstream>

#include "ink/play.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ink-play STORY.json\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "ink-play: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::stringstream buf;
    buf << file.rdbuf();
    ink::Story story(buf.str());
    // This player binds no functions, so an EXTERNAL call runs the ink function of the same name;
    // if the story has none, play stops with an error.
    story.setAllowExternalFunctionFallbacks(true);
    return ink::playTranscript(story, std::cin, std::cout);
}
