/** The mirror directory was changed by something other than this program. */
export class FileConflictError extends Error {
  constructor(message = "the mirror directory was modified outside the program") {
    super(message);
    this.name = "FileConflictError";
  }
}
