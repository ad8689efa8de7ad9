/*
 * Cross-checks our message codec against libprotobuf. The fixture has protoc compile the schema
 * into a descriptor set, from which dynamic messages are built and filled at random. Libprotobuf
 * serialises each one, our codec reads and rewrites it, and the bytes must be equal. Such a round
 * trip would not notice two fields with swapped names, so a second test compares the names in
 * libprotobuf's text form.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <random>

#include "data/messages/all_messages.h"
#include "data/messages/codec.h"
#include "engine/base/file.h"
#include "engine/base/type_name.h"
#include "support/files.h"

namespace velmo::UserCmd {
namespace {

namespace pb = google::protobuf;

// libprotobuf, reading docs/protocol.proto, is the judge of our codec.
class Schema : public testing::Test {
 protected:
  Schema() {
    const TemporaryFolder folder;
    const std::string command =
        fmt::format("protoc -I'{}' -o'{}' protocol.proto", SourcePath("docs"), folder / "set");
    pb::FileDescriptorSet set;
    if (std::system(command.c_str()) != 0 || !set.ParseFromString(*ReadFile(folder / "set")))
      Fail("{} failed", command);
    file = m_pool.BuildFile(set.file(0));
  }

  std::unique_ptr<pb::Message> New(const std::string& name) {
    return std::unique_ptr<pb::Message>(m_factory.GetPrototype(file->FindMessageTypeByName(name))->New());
  }

  // With every number set, as our writer has it.
  void Randomise(pb::Message& message) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const pb::FieldDescriptor* const field = message.GetDescriptor()->field(i);
      const bool mayBeAbsent =
          field->is_optional() && field->cpp_type() >= pb::FieldDescriptor::CPPTYPE_STRING;
      // Repeated fields get 0 to 11 values, so empty lists occur too; strings and messages are
      // left out about half the time; other fields are set exactly once.
      const int count = field->is_repeated() ? m_dice() % 12 : mayBeAbsent ? m_dice() % 2 : 1;
      for (int n = 0; n < count; ++n) AddValue(message, field);
    }
  }

  template <class Message>
  void CrossCheck() {
    const std::string type(TypeName(typeid(Message)));
    // velmo::UserCmd::X gives X. Without a colon rfind returns npos, and npos + 1 is 0, which
    // keeps the whole name.
    const std::string name = type.substr(type.rfind(':') + 1);
    SCOPED_TRACE(name);
    if constexpr (requires { Message::kCmd; }) {
      const auto* const cmd =
          file->FindEnumTypeByName("Cmd")->FindValueByNumber(static_cast<int>(Message::kCmd));
      EXPECT_THAT(cmd->name(), testing::EndsWith("_" + name));
    }
    for (int round = 0; round < 20; ++round) {
      const auto theirs = New(name);
      Randomise(*theirs);
      const std::string bytes = theirs->SerializeAsString();
      // Equal bytes demand the same field order and number encoding, not just equal values. A
      // failed ASSERT leaves only this CrossCheck, so the remaining types are still tried.
      ASSERT_EQ(Serialize(Deserialize<Message>(bytes)), bytes) << theirs->DebugString();
    }
  }

  const pb::FileDescriptor* file;

 private:
  void AddValue(pb::Message& message, const pb::FieldDescriptor* field) {
    const pb::Reflection& reflection = *message.GetReflection();
    const bool many = field->is_repeated();
    // Shifting by 0 to 63 bits spreads the magnitudes, so short and long varints both occur. The
    // sign survives, and a shift by 63 leaves 0 or -1.
    const std::int64_t number = static_cast<std::int64_t>(m_dice()) >> m_dice() % 64;
    switch (field->cpp_type()) {
      case pb::FieldDescriptor::CPPTYPE_INT32:
        return many ? reflection.AddInt32(&message, field, number)
                    : reflection.SetInt32(&message, field, number);
      case pb::FieldDescriptor::CPPTYPE_INT64:
        return many ? reflection.AddInt64(&message, field, number)
                    : reflection.SetInt64(&message, field, number);
      case pb::FieldDescriptor::CPPTYPE_UINT32:
        return reflection.SetUInt32(&message, field, number);
      case pb::FieldDescriptor::CPPTYPE_BOOL:
        return reflection.SetBool(&message, field, number & 1);
      case pb::FieldDescriptor::CPPTYPE_ENUM:
        return reflection.SetEnumValue(&message, field, number & 1);
      case pb::FieldDescriptor::CPPTYPE_STRING:
        return reflection.SetString(&message, field, std::string(m_dice() % 200, 'x') + "悦");
      // Messages are filled in place by recursion. A scalar type without a case of its own would
      // land here and be taken for a message.
      default:
        return Randomise(many ? *reflection.AddMessage(&message, field)
                              : *reflection.MutableMessage(&message, field));
    }
  }

  pb::DescriptorPool m_pool;
  pb::DynamicMessageFactory m_factory;
  // Default-seeded, so each run draws the same values and a failure can be repeated.
  std::mt19937_64 m_dice;
};

TEST_F(Schema, EveryMessageComesBackFromOurCodecByteForByte) {
  // The round trips visit only our own types, so a message known to the schema alone is caught by
  // this count.
  EXPECT_EQ(file->message_type_count(), std::ssize(MessageTypes()));
  [&]<class... Messages>(MessageList<Messages...>) { (CrossCheck<Messages>(), ...); }(AllMessages());
}

TEST_F(Schema, TheArchivesFieldsHaveTheSameNamesOnBothSides) {
  // Each number is used once, so two fields with swapped names would change the text below.
  const PlayerData ours{.Diamond = 1,
                        .Roles = {2},
                        .Coats = {3},
                        .LoveAd = 4,
                        .TaskAd = 5,
                        .TaskTotal = 6,
                        .ResumeInfos = {{.RoleId = 71, .FinishNum = 72}},
                        .Tasks = {8},
                        .DayLoveAd = 9,
                        .UpTime = 10,
                        .TaskInfos = {{.TaskId = 111, .Rate = 112, .State = 113}},
                        .FrontCoachId = 12,
                        .TrainCoachIdxun = 13,
                        .TrainDayTime = 14,
                        .TrainDayCount = 15,
                        .Gold = 16,
                        .NewModeRoleId = 17,
                        .Courses = {18}};
  const auto theirs = New("PlayerData");
  ASSERT_TRUE(theirs->ParseFromString(Serialize(ours)));
  EXPECT_EQ(
      theirs->ShortDebugString(),
      "Diamond: 1 Roles: 2 Coats: 3 LoveAd: 4 TaskAd: 5 TaskTotal: 6 ResumeInfos { RoleId: 71 FinishNum: 72 "
      "} "
      "Tasks: 8 DayLoveAd: 9 UpTime: 10 TaskInfos { TaskId: 111 Rate: 112 State: 113 } FrontCoachId: 12 "
      "TrainCoachIdxun: 13 TrainDayTime: 14 TrainDayCount: 15 Gold: 16 NewModeRoleId: 17 Courses: 18");
}

}  // namespace
}  // namespace velmo::UserCmd
