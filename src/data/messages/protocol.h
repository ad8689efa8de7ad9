#pragma once

// What the game and its servers have agreed on, beyond the messages and frames.
namespace velmo::Protocol {

inline constexpr int kClientVersion = 20240503;

inline constexpr const char* kLoginPath = "/LoginServer/l";
inline constexpr const char* kLogicPath = "/LogicServer/l";  // ours; the game goes where the login reply says
inline constexpr const char* kGroupFilePath = "/Holvarin2/qqfile.json";

// Counts a session's uploads, so that the server can tell a straggler from the newest.
inline constexpr const char* kUploadNumberHeader = "Upload-Number";

// The default of both sides' setting. It admits a client to the login server, and opens no account.
inline constexpr const char* kDefaultInitialToken = "5f1c9a7e3b8d4026a1e7c45d90b36f82";

inline constexpr const char* kDefaultUpdateUrl = "https://velmo.example/download";

}  // namespace velmo::Protocol
