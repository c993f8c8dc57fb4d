#include "toolkit/core/desktop/mail.h"

#include <algorithm>
#include <string>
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

void YYMailSend(int, int& error, int& mailError, std::string_view subject, std::string_view text) {
    error = mailError = 0;
    const std::string program = plat::launcher().findProgram("xdg-email");
    if (program.empty()) {
        error = ToolkitError::MailLibraryMissing;
        return;
    }
    std::string line = vl::shellQuoted(program) + " --utf8 --subject " + vl::shellQuoted(std::string(vl::trimmed(subject))) +
                       " --body " + vl::shellQuoted(std::string(vl::trimmed(text)));
    for (const Recipient& r : message.recipients)
        if (r.kind != 1 && !recipientText(r).empty())
            line += (r.kind == 2 ? " --cc " : " --bcc ") + vl::shellQuoted(recipientText(r));
    for (const std::string& a : message.attachments)
        if (!a.empty()) line += " --attach " + vl::shellQuoted(a);
    for (const Recipient& r : message.recipients)
        if (r.kind == 1 && !recipientText(r).empty()) line += " " + vl::shellQuoted(recipientText(r));
    const int status = plat::launcher().run(line, true);
    if (status != 0) {
        error = ToolkitError::MailProgramFailed;
        mailError = status;
    }
}
