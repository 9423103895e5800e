#pragma once
// The kinds of request the emulator serves; failures are injected per kind.
namespace Platform::Cloud {

enum class CloudOperation { DependencyCheck, SignIn, TokenRefresh, GetDocument, RunQuery, SetDocument, CommitBatch,
                            CommitTransaction };

enum class DependencyStatus { Available, Unavailable };

const char* ToString(CloudOperation operation);

}  // namespace Platform::Cloud
