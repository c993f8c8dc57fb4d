#pragma once
// E-mail through the desktop's mail program (xdg-email): a message is built up recipient by
// recipient and attachment by attachment, then handed over with its subject and text; the
// mail program shows it for the user to send. Texts come with the size of the block they are
// taken from; indices count from 1, and one outside the list changes nothing.
#include <string_view>

void YYMailOriginatorReset();
void YYMailOriginatorAddress(std::string_view text, int size);
// count records (at least one); the first is a "to" recipient.
void YYMailRecipients(int count);
// 2 copy, 3 blind copy, anything else "to".
void YYMailRecipientClass(int index, int recipientClass);
void YYMailRecipientName(int index, std::string_view text, int size);
void YYMailRecipientAddress(int index, std::string_view text, int size);
void YYMailAttachments(int count);  // none for 0 or less
void YYMailAttachmentPath(int index, std::string_view text, int size);
// Hands the message over. Error MailLibraryMissing when there is no mail program, MailProgramFailed
// when it failed (its exit status in mailError). Flag 4 resolves the recipients: a name that is an
// address stands for itself, any other the recipient's address; one with neither goes by its name.
// A stored originator goes with
// the recipients as the sender of a mail link. The mail program always shows the message.
void YYMailSend(int flags, int& error, int& mailError, std::string_view subject, std::string_view text);
