#pragma once
// Help of every kind through one entry: the user manual (a PDF file), web pages, local HTML
// files and the older help files. Each opens in the program the desktop associates with it;
// the toolkit returns once it has been asked and does not wait for it.
#include <optional>
#include <string_view>

// Shows the help named (topic -1: none); a blank name closes the help viewers.
void WHelpTopic(std::string_view name, std::optional<int> topic = std::nullopt, std::optional<int> option = std::nullopt);
// Classifies the name by prefix and extension and shows it; errors are reported under
// "WHelpFile": FileOpenFailed a file found neither under its name nor beside the program,
// HelpViewerFailed the desktop refused, BadHelpExtension a name of no help kind.
void WHelpFile(std::string_view name, int topic, std::string_view topicText, int option, int mode);
// A web address or a local HTML file ("file://" + path; commands 1 and 2 a file, 3 and 4 an
// address), with "#" and the topic text when the topic is above 0.
void YYBrowserShow(int command, int topic, int& error, std::string_view address, std::string_view topicText);
// A document by its full path; FileOpenFailed when it does not exist, HelpViewerFailed when the
// desktop refused.
void YYDocumentShow(int& error, std::string_view path);
void YYHelpClose();
