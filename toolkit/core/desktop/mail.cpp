#include "toolkit/core/desktop/mail.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/desktop/launcher.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"

namespace {

struct Recipient {
    int kind = 1;  // 1 to, 2 copy, 3 blind copy
    std::string name, address;
};

struct MailMessage {
    std::string originatorAddress;
    std::vector<Recipient> recipients = std::vector<Recipient>(1);
    std::vector<std::string> attachments;
};
MailMessage message;

// The text within its block, up to a zero character, without trailing blanks.
std::string blockText(std::string_view text, int size) {
    text = text.substr(0, static_cast<std::size_t>(std::max(0, size)));
    return std::string(vl::trimmed(text.substr(0, text.find('\0'))));
}

template <class T>
T* at(std::vector<T>& list, int index) {
    return index >= 1 && index <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index - 1)] : nullptr;
}

// A text as it may stand in a mail link: letters, digits and "@._-" as they are, the rest %HH.
std::string linkEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '@' || c == '.' || c == '_' || c == '-') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

// Name resolution (flag 4): the desktop keeps no address book to ask, so a name is recognised
// only when it is itself an address; otherwise the recipient's address stands.
std::string resolvedAddress(const Recipient& r) {
    if (r.name.find('@') != std::string::npos) return r.name;
    return r.address;
}

std::string currentDirectory() {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

// "Name <address>", or whichever of the two there is.
std::string recipientText(const Recipient& r) {
    if (r.name.empty()) return r.address;
    if (r.address.empty()) return r.name;
    return r.name + " <" + r.address + ">";
}

}  // namespace

void YYMailOriginatorReset() { message.originatorAddress.clear(); }

void YYMailOriginatorAddress(std::string_view text, int size) { message.originatorAddress = blockText(text, size); }

void YYMailRecipients(int count) {
    message.recipients.assign(static_cast<std::size_t>(std::max(1, count)), Recipient{});
}

void YYMailRecipientClass(int index, int recipientClass) {
    if (Recipient* r = at(message.recipients, index)) r->kind = recipientClass == 2 || recipientClass == 3 ? recipientClass : 1;
}

void YYMailRecipientName(int index, std::string_view text, int size) {
    if (Recipient* r = at(message.recipients, index)) r->name = blockText(text, size);
}

void YYMailRecipientAddress(int index, std::string_view text, int size) {
    if (Recipient* r = at(message.recipients, index)) r->address = blockText(text, size);
}

void YYMailAttachments(int count) { message.attachments.assign(static_cast<std::size_t>(std::max(0, count)), std::string()); }

void YYMailAttachmentPath(int index, std::string_view text, int size) {
    if (std::string* a = at(message.attachments, index)) *a = blockText(text, size);
}

void YYMailSend(int flags, int& error, int& mailError, std::string_view subject, std::string_view text) {
    error = mailError = 0;
    const std::string program = plat::launcher().findProgram("xdg-email");
    if (program.empty()) {
        error = ToolkitError::MailLibraryMissing;
        return;
    }
    // The mail program may change the directory; ours stays.
    const std::string directory = currentDirectory();
    // Flag 1 asks for the mail program's own dialog. The desktop's mail program always opens
    // its compose window for the user to send (it offers no silent sending), so that dialog is
    // shown with or without the flag.
    const bool resolve = (flags & 4) != 0;
    // A recipient the resolution does not find goes as it stands, for the mail program to ask about.
    const auto shown = [&](const Recipient& r) {
        const std::string address = resolve ? resolvedAddress(r) : std::string();
        return address.empty() ? recipientText(r) : address;
    };
    std::string line = vl::shellQuoted(program) + " --utf8 --subject " + vl::shellQuoted(std::string(vl::trimmed(subject))) +
                       " --body " + vl::shellQuoted(std::string(vl::trimmed(text)));
    for (const Recipient& r : message.recipients)
        if (r.kind != 1 && !shown(r).empty()) line += (r.kind == 2 ? " --cc " : " --bcc ") + vl::shellQuoted(shown(r));
    for (const std::string& a : message.attachments)
        if (!a.empty()) line += " --attach " + vl::shellQuoted(a);
    if (message.originatorAddress.empty()) {
        for (const Recipient& r : message.recipients)
            if (r.kind == 1 && !shown(r).empty()) line += " " + vl::shellQuoted(shown(r));
    } else {
        // The sender travels in the mail link, the one form the mail program takes it in.
        std::string to;
        for (const Recipient& r : message.recipients)
            if (r.kind == 1 && !shown(r).empty()) to += (to.empty() ? "" : ",") + linkEncoded(shown(r));
        line += " " + vl::shellQuoted("mailto:" + to + "?from=" + linkEncoded(message.originatorAddress));
    }
    const int status = plat::launcher().run(line, true);
    if (!directory.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(directory, ignored);
    }
    if (status != 0) {
        error = ToolkitError::MailProgramFailed;
        mailError = status;
    }
}
